#include "ownstreams.h"

#include <QByteArray>

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/mainloop.h>
#include <pulse/proplist.h>

#include <unistd.h>

namespace {
// One call's requests to the server: the list of streams, then a kill of
// each of this process's; the loop ends when none is left unanswered.
struct Ending {
    pa_mainloop *loop = pa_mainloop_new();
    QByteArray process = QByteArray::number(::getpid());
    int unanswered = 0;
};

void answered(Ending *ending)
{
    if (--ending->unanswered == 0)
        pa_mainloop_quit(ending->loop, 0);
}

void killed(pa_context *, int, void *data)
{
    answered(static_cast<Ending *>(data));
}

// The streams' owners are told by the client library of each program.
void listed(pa_context *context, const pa_sink_input_info *stream, int last, void *data)
{
    auto *ending = static_cast<Ending *>(data);
    if (last) {
        answered(ending);
        return;
    }
    const char *owner = pa_proplist_gets(stream->proplist, PA_PROP_APPLICATION_PROCESS_ID);
    if (owner && ending->process == owner) {
        ++ending->unanswered;
        pa_operation_unref(pa_context_kill_sink_input(context, stream->index, killed, ending));
    }
}

void connected(pa_context *context, void *data)
{
    auto *ending = static_cast<Ending *>(data);
    const pa_context_state_t state = pa_context_get_state(context);
    if (state == PA_CONTEXT_READY) {
        ending->unanswered = 1;
        pa_operation_unref(pa_context_get_sink_input_info_list(context, listed, ending));
    } else if (!PA_CONTEXT_IS_GOOD(state)) {
        pa_mainloop_quit(ending->loop, 1);
    }
}
}

void endownstreams()
{
    Ending ending;
    pa_context *context = pa_context_new(pa_mainloop_get_api(ending.loop), "soundplayer");
    pa_context_set_state_callback(context, connected, &ending);
    if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0)
        pa_mainloop_run(ending.loop, nullptr);
    pa_context_disconnect(context);
    pa_context_unref(context);
    pa_mainloop_free(ending.loop);
}
