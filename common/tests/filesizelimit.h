#ifndef FILESIZELIMIT_H
#define FILESIZELIMIT_H

#include <csignal>
#include <sys/resource.h>

// While it lives, no file this process writes grows past the given size: a
// write beyond it fails, as on a full disk, and ends nothing.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool set() const { return limited; }

private:
    rlimit before{};
    void (*signalbefore)(int) = SIG_DFL;
    bool limited = false;
};

#endif
