/*
 * Lowers the soft file size limit while the object lives, with SIGXFSZ ignored so that writes past
 * it fail rather than end the process.
 */
#include "filesizelimit.h"

#include <csignal>

FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
    if (getrlimit(RLIMIT_FSIZE, &before) != 0)
        return;
    signalbefore = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit small{bytes, before.rlim_max};
    limited = setrlimit(RLIMIT_FSIZE, &small) == 0;
}

FileSizeLimit::~FileSizeLimit()
{
    if (limited)
        setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, signalbefore);
}
