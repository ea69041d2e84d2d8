/*
 * Makes one short-lived connection to the sound server and asks it for its default devices.
 * QueryPulseDefaults drives a private main loop by hand; OnContextState sends the question once
 * the context is ready, and OnServerInfo stores the answer. Both callbacks share a Query on the
 * caller's stack, whose done flag ends the loop, while answer stays empty on failure.
 */
#include "platform/PulseDefaults.h"

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/mainloop.h>

namespace parlotine {

namespace {

struct Query {
  bool done = false;
  std::optional<PulseDefaults> answer;
};

void OnServerInfo(pa_context*, const pa_server_info* info, void* userdata) {
  auto* q = static_cast<Query*>(userdata);
  if (info) {
    PulseDefaults d;
    // The server may name no default; the string then stays empty and the answer as a whole still
    // counts.
    if (info->default_source_name) d.source = info->default_source_name;
    if (info->default_sink_name) d.sink = info->default_sink_name;
    q->answer = d;
  }
  q->done = true;
}

void OnContextState(pa_context* context, void* userdata) {
  auto* q = static_cast<Query*>(userdata);
  switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
      if (pa_operation* op = pa_context_get_server_info(context, OnServerInfo, q)) {
        // Gives up only our reference to the operation; the callback still comes.
        pa_operation_unref(op);
      } else {
        q->done = true;
      }
      break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
      q->done = true;
      break;
    default:
      break;
  }
}

}  // namespace

std::optional<PulseDefaults> QueryPulseDefaults(std::chrono::milliseconds timeout) {
  pa_mainloop* loop = pa_mainloop_new();
  if (!loop) return std::nullopt;
  Query q;
  pa_context* context = pa_context_new(pa_mainloop_get_api(loop), "Parlotine");
  if (context) {
    pa_context_set_state_callback(context, OnContextState, &q);
    if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) q.done = true;
    // Iterate by hand so that a server that accepts but never answers cannot hold us.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!q.done) {
      // The time left is computed anew in each round, in the microseconds pa_mainloop_prepare
      // expects: of 500 ms with 120 ms spent, 380000 are left. A timeout of zero ends here at
      // once, with no answer.
      const auto left = std::chrono::duration_cast<std::chrono::microseconds>(
          deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) break;
      if (pa_mainloop_prepare(loop, static_cast<int>(left.count())) < 0 ||
          pa_mainloop_poll(loop) < 0 || pa_mainloop_dispatch(loop) < 0) {
        break;
      }
    }
    // Disconnecting changes the state, which is no longer of interest. The context goes before the
    // loop because it still uses the loop's interface while it is taken down.
    pa_context_set_state_callback(context, nullptr, nullptr);
    pa_context_disconnect(context);
    pa_context_unref(context);
  }
  pa_mainloop_free(loop);
  return q.answer;
}

}  // namespace parlotine
