/// @file
/// The parallel partition of the parallel calls, and the two other passes over a whole range
/// they make in parallel: the scan for an input already in order or reversed, and the mirrored
/// exchange that reverses a range or brings its last elements to the front.
///
/// Design of the partition, in place: the range is cut into blocks, a few a thread
/// (blocosPorThread); every block is partitioned on its own by one task (for cheap elements by a
/// branch-free Lomuto pass, otherwise by std::partition), which judges each element exactly once
/// and returns how many went left. The counts give the split point s of the whole range; the
/// right parts of blocks that lie before s and the left parts that lie after it are the misplaced
/// elements, equally many on either side, and the j-th misplaced of one side is exchanged with
/// the j-th of the other, the exchanges cut into tasks of equal size. Nothing is judged twice,
/// so the split is the one the predicate's answers define whatever they are, and each exchange
/// is of two positions on either side of s: the range keeps its elements and no task writes
/// where another reads or writes.
///
/// Ownership: none. Memory: two lists of at most one interval a block (O(threads)), allocated
/// a call. Costs: the predicate once an element; at most one exchange an element in the blocks
/// and one for each misplaced element after; span O(m / threads + threads) with the engine's
/// threads all free. The predicate is called concurrently and must be safe to call so (a
/// `menor` that only reads its arguments is).
#ifndef ORDENACAOINTERNA_PARALELO_PARTICAO_H
#define ORDENACAOINTERNA_PARALELO_PARTICAO_H

#include <algorithm>
#include <atomic>
#include <cassert>
#include <functional>
#include <iterator>
#include <numeric>
#include <type_traits>
#include <utility>
#include <vector>

#include "ordenacaointerna/paralelo/Limites.h"
#include "ordenacaointerna/paralelo/Tarefas.h"

namespace cap4_ordenacaointerna::paralelo {

/// Whether T is cheap enough to move that the branch-free partition, which moves every element,
/// beats the branching one, which moves only the misplaced ones at the cost of a mispredicted
/// branch for about every other element.
template <class T>
constexpr bool baratoDeMover = std::is_trivially_copyable<T>::value && sizeof(T) <= 16;

/// The blocks a pass over m elements is cut into on `threads` threads: a few a thread, for
/// balance when threads are unequally fast, but none below L::porBloco.
template <class L>
constexpr long long blocosDaPassada(long long m, long long threads) {
  // One thread's pass is one block: the caller's own task partitions it, with nothing to fix up.
  if (threads < 2) return 1;
  const long long porTamanho = m / L::porBloco;
  const long long porThreads = threads * blocosPorThread;
  const long long blocos = porTamanho < porThreads ? porTamanho : porThreads;
  return blocos > 1 ? blocos : 1;
}

/// The first offset of block b of `blocos` over m elements; block b is [inicioDoBloco(b),
/// inicioDoBloco(b + 1)).
constexpr long long inicioDoBloco(long long m, long long blocos, long long b) {
  // floor(m * b / blocos) without the product, which could overflow.
  return (m / blocos) * b + (m % blocos) * b / blocos;
}

/// Partitions [lo, hi) on one thread: those for which vaiAEsquerda answers true first. Returns
/// the first of the others.
template <class It, class Predicado>
It particionaBloco(It lo, It hi, const Predicado& vaiAEsquerda) {
  using T = typename std::iterator_traits<It>::value_type;
  if constexpr (baratoDeMover<T>) {
    It j = lo;
    for (It i = lo; i != hi; ++i) {  // [lo, j) went left, [j, i) right
      T x = std::move(*i);
      const bool esquerda = vaiAEsquerda(x);
      *i = std::move(*j);
      *j = std::move(x);
      j += esquerda;
    }
    return j;
  } else {
    return std::partition(lo, hi, std::cref(vaiAEsquerda));
  }
}

/// Runs corpo(inicio, fim) over the blocks of a pass over [0, m) on `threads` threads, inicio and
/// fim offsets.
template <class L, class Corpo>
void porBlocos(long long m, long long threads, const Corpo& corpo) {
  const long long blocos = blocosDaPassada<L>(m, threads);
  paraCadaBloco(blocos, [&](long long b) {
    corpo(inicioDoBloco(m, blocos, b), inicioDoBloco(m, blocos, b + 1));
  });
}

/// Partitions [lo, hi) on `threads` threads: those for which vaiAEsquerda answers true first.
/// Returns the first of the others.
template <class L, class It, class Predicado>
It particionaParalelo(It lo, It hi, const Predicado& vaiAEsquerda, long long threads) {
  const long long m = hi - lo;
  const long long blocos = blocosDaPassada<L>(m, threads);
  if (blocos == 1) return particionaBloco(lo, hi, vaiAEsquerda);

  std::vector<long long> esquerdos(static_cast<std::size_t>(blocos));
  paraCadaBloco(blocos, [&](long long b) {
    const It inicio = lo + inicioDoBloco(m, blocos, b);
    const It fim = lo + inicioDoBloco(m, blocos, b + 1);
    esquerdos[static_cast<std::size_t>(b)] = particionaBloco(inicio, fim, vaiAEsquerda) - inicio;
  });
  const long long s = std::accumulate(esquerdos.begin(), esquerdos.end(), 0LL);

  // The misplaced runs, in the order of the range: right parts before s, left parts after it.
  // Each list holds, for each run, its first offset and the misplaced elements before it.
  struct Trecho {
    long long inicio;
    long long antes;
  };
  std::vector<Trecho> direitos, desgarrados;
  long long totalDireitos = 0, totalEsquerdos = 0;
  for (long long b = 0; b < blocos; ++b) {
    const long long inicio = inicioDoBloco(m, blocos, b);
    const long long meio = inicio + esquerdos[static_cast<std::size_t>(b)];
    const long long fim = inicioDoBloco(m, blocos, b + 1);
    if (meio < s && meio < fim) {
      direitos.push_back({meio, totalDireitos});
      totalDireitos += std::min(fim, s) - meio;
    }
    if (meio > s && inicio < meio) {
      desgarrados.push_back({std::max(inicio, s), totalEsquerdos});
      totalEsquerdos += meio - std::max(inicio, s);
    }
  }
  // s is the count of left elements, so the right ones before s are as many as the left ones
  // after it: totalDireitos == totalEsquerdos.
  assert(totalDireitos == totalEsquerdos);
  const long long total = totalDireitos;
  if (total == 0) return lo + s;

  // The run of a list holding its j-th misplaced element.
  auto trechoDe = [](const std::vector<Trecho>& trechos, long long j) {
    return std::upper_bound(trechos.begin(), trechos.end(), j,
                            [](long long x, const Trecho& t) { return x < t.antes; }) -
           1;
  };
  // The runs of one list end where the next begins or at s (right parts) or at the block's
  // split (left parts), and a misplaced element's position is its run's start plus its rank in
  // the run, as every run is contiguous.
  porBlocos<L>(total, threads, [&](long long de, long long ate) {
    auto d = trechoDe(direitos, de);
    auto e = trechoDe(desgarrados, de);
    for (long long j = de; j < ate; ++j) {  // [de, j) exchanged
      while (d + 1 != direitos.end() && (d + 1)->antes <= j)
        ++d;
      while (e + 1 != desgarrados.end() && (e + 1)->antes <= j)
        ++e;
      std::iter_swap(lo + (d->inicio + (j - d->antes)), lo + (e->inicio + (j - e->antes)));
    }
  });
  return lo + s;
}

/// Exchanges lo[i] with lo[m - 1 - i] for every i in [0, q), q <= m / 2, on `threads` threads:
/// q = m / 2 reverses the range; a smaller q brings its last q, reversed, to the front.
template <class L, class It>
void trocaEspelhada(It lo, It hi, long long q, long long threads) {
  porBlocos<L>(q, threads, [&](long long de, long long ate) {
    for (long long i = de; i < ate; ++i)
      std::iter_swap(lo + i, hi - 1 - i);
  });
}

/// What a scan found of a range's order.
enum class Monotonia {
  crescente,    ///< no element before a smaller one
  decrescente,  ///< no element before a larger one, and some element before a smaller one
  nenhuma       ///< neither
};

/// Scans [lo, hi) on `threads` threads for an order already there: at most two comparisons an
/// element, and a block stops comparing once the blocks together have seen both orders broken,
/// so a random input costs a few comparisons a block, and an ordered one a pass that the
/// processor's vector comparisons make for numbers.
template <class L, class It, class Menor>
Monotonia monotoniaParalela(It lo, It hi, Menor& menor, long long threads) {
  const long long m = hi - lo;
  if (m < 2) return Monotonia::crescente;
  std::atomic<bool> crescente{true}, decrescente{true};
  porBlocos<L>(m - 1, threads, [&](long long de, long long ate) {
    bool cresce = true, decresce = true;
    // [de, i) judged; the windows grow from janelaInicialDaMonotonia to janelaDaMonotonia, so
    // that a random input costs a few comparisons a block and an ordered one long runs.
    long long janela = janelaInicialDaMonotonia;
    for (long long i = de; i < ate && (cresce || decresce);) {
      const long long fimDaJanela = std::min(ate, i + janela);
      // Each order is judged over the whole window with no branch on the answers, which the
      // compiler turns into vector comparisons for numbers under std::less or std::greater.
      bool desceu = false, subiu = false;
      if (cresce)
        for (long long j = i; j < fimDaJanela; ++j)
          desceu |= static_cast<bool>(menor(lo[j + 1], lo[j]));
      if (decresce)
        for (long long j = i; j < fimDaJanela; ++j)
          subiu |= static_cast<bool>(menor(lo[j], lo[j + 1]));
      cresce = cresce && !desceu;
      decresce = decresce && !subiu;
      i = fimDaJanela;
      janela = std::min(2 * janela, janelaDaMonotonia);
      // A block tells the others which order it saw broken and learns which they did, so that
      // a block in an ascending stretch and one in a descending stretch (an organ pipe) both stop
      // within a window.
      if (!cresce) {
        crescente.store(false, std::memory_order_relaxed);
      } else {
        cresce = crescente.load(std::memory_order_relaxed);
      }
      if (!decresce) {
        decrescente.store(false, std::memory_order_relaxed);
      } else {
        decresce = decrescente.load(std::memory_order_relaxed);
      }
    }
  });
  if (crescente.load()) return Monotonia::crescente;
  return decrescente.load() ? Monotonia::decrescente : Monotonia::nenhuma;
}

}  // namespace cap4_ordenacaointerna::paralelo

#endif
