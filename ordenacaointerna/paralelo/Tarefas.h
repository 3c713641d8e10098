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
/// balances them. Ownership: none; the engine keeps its threads. Cost: a task a block or a call,
/// microseconds each; nothing allocated here beyond the engine's own tasks. An exception thrown
/// by a task reaches the caller of paraCadaBloco or emParalelo, as oneTBB carries it there.
#ifndef ORDENACAOINTERNA_PARALELO_TAREFAS_H
#define ORDENACAOINTERNA_PARALELO_TAREFAS_H

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/parallel_invoke.h>
#include <tbb/partitioner.h>
#include <tbb/task_arena.h>

namespace cap4_ordenacaointerna::paralelo {

/// The threads the engine gives the calling thread, at least 1.
inline long long threadsDoMotor() {
  const int t = tbb::this_task_arena::max_concurrency();
  return t > 1 ? t : 1;
}

/// Runs corpo(b) for every b in [0, blocos), each block a task the engine may run on any thread.
template <class Corpo>
void paraCadaBloco(long long blocos, const Corpo& corpo) {
  // One block a task: the blocks are already sized for the threads, so the engine is not to
  // split or merge them.
  tbb::parallel_for(
      tbb::blocked_range<long long>(0, blocos, 1),
      [&corpo](const tbb::blocked_range<long long>& r) {
        for (long long b = r.begin(); b != r.end(); ++b)
          corpo(b);
      },
      tbb::simple_partitioner());
}

/// Runs a() and b(), possibly at once, and returns when both have.
template <class A, class B>
void emParalelo(const A& a, const B& b) {
  tbb::parallel_invoke(a, b);
}

}  // namespace cap4_ordenacaointerna::paralelo

#endif
