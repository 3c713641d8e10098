/// @file
/// The engine of the parallel calls: how many threads they may use and the two shapes of
/// parallel work they need, on oneTBB. Every use of the engine goes through this header, so that
/// the algorithms read as algorithms and the engine could be swapped in one place.
///
/// Design: no pool of this library's own. The thread count is the engine's for the calling
/// thread (tbb::this_task_arena::max_concurrency(): all cores by default, fewer under a
/// tbb::global_control or inside a tbb::task_arena the caller made), so a program sets it as it
/// sets it for the rest of its oneTBB work. Work is either a loop over independent blocks, each a
/// task of its own, or two independent calls; both may nest, and the engine's work stealing
/// balances them (under ThreadSanitizer, threads of their own: see paraCadaBloco). Ownership:
/// none; the engine keeps its threads. Cost: a task a block or a call,
/// microseconds each; nothing allocated here beyond the engine's own tasks. An exception thrown
/// by a task reaches the caller of paraCadaBloco or emParalelo, as oneTBB carries it there.
#ifndef ORDENACAOINTERNA_PARALELO_TAREFAS_H
#define ORDENACAOINTERNA_PARALELO_TAREFAS_H

#include <tbb/blocked_range.h>
#include <tbb/global_control.h>
#include <tbb/parallel_for.h>
#include <tbb/parallel_invoke.h>
#include <tbb/partitioner.h>
#include <tbb/task_arena.h>

#if defined(__SANITIZE_THREAD__)
#define ORDENACAOINTERNA_SOB_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define ORDENACAOINTERNA_SOB_TSAN 1
#endif
#endif
#ifdef ORDENACAOINTERNA_SOB_TSAN
#include <thread>
#include <vector>
#endif

namespace cap4_ordenacaointerna::paralelo {

/// The threads the engine gives the calling thread, at least 1: its arena's, but no more than a
/// tbb::global_control in force allows, which the arena's count does not show.
inline long long threadsDoMotor() {
  const long long arena = tbb::this_task_arena::max_concurrency();
  const auto permitidos = static_cast<long long>(
      tbb::global_control::active_value(tbb::global_control::max_allowed_parallelism));
  const long long t = arena < permitidos ? arena : permitidos;
  return t > 1 ? t : 1;
}

/// Runs corpo(b) for every b in [0, blocos), each block a task the engine may run on any thread.
template <class Corpo>
void paraCadaBloco(long long blocos, const Corpo& corpo) {
#ifdef ORDENACAOINTERNA_SOB_TSAN
  // oneTBB's library, which hands tasks over, is not instrumented, so ThreadSanitizer would see
  // no order between a task's making and its running; under it every block is a thread of its
  // own instead, whose start and end it sees, so that it checks the blocks' own accesses.
  std::vector<std::thread> blocosEmCurso;
  for (long long b = 0; b < blocos; ++b)
    blocosEmCurso.emplace_back([&corpo, b] { corpo(b); });
  for (std::thread& t : blocosEmCurso)
    t.join();
#else
  // One block a task: the blocks are already sized for the threads, so the engine is not to
  // split or merge them.
  tbb::parallel_for(
      tbb::blocked_range<long long>(0, blocos, 1),
      [&corpo](const tbb::blocked_range<long long>& r) {
        for (long long b = r.begin(); b != r.end(); ++b)
          corpo(b);
      },
      tbb::simple_partitioner());
#endif
}

/// Runs a() and b(), possibly at once, and returns when both have.
template <class A, class B>
void emParalelo(const A& a, const B& b) {
#ifdef ORDENACAOINTERNA_SOB_TSAN
  std::thread outro(b);  // as in paraCadaBloco
  a();
  outro.join();
#else
  tbb::parallel_invoke(a, b);
#endif
}

}  // namespace cap4_ordenacaointerna::paralelo

#endif
