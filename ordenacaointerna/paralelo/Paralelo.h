/// @file
/// The parallel ordenaParcial and selecionaNesimo: which route a call takes, on oneTBB.
///
/// Routes, for n elements and the engine's t threads (ordenacaointerna/paralelo/Limites.h has
/// every threshold with its measurement):
/// - n < limiarParalelo or t = 1, and for selecionaNesimo n <= limiarSelecaoSequencial: the
///   sequential call, which is faster there.
/// - a k smallest, or a rank within k of either end, with k small against n
///   (usaFiltroParalelo): the parallel filter (Filtro.h) and one sequential call over the t k
///   it gathers.
/// - otherwise a parallel scan for an input already in order (nothing to do) or reversed (a
///   parallel reversal, or for the k smallest the exchange of the last k to the front); then the
///   parallel selection of the k-th (Selecao.h) and, for ordenaParcial, the parallel sort of the
///   k - 1 before it (Ordenacao.h).
/// Every part handed to the sequential call takes that call's path for its type: the vectorized
/// one for numbers under std::less or std::greater in a build with Highway.
///
/// Exceptions: an exception that leaves `menor` or a move, or the engine's std::bad_alloc, ends
/// the program through std::terminate, as the standard's parallel algorithms do; the functions
/// are noexcept, so it does whichever thread threw. Ownership: none. Memory: the partitions'
/// lists, O(t) a step, and the engine's tasks; never O(n).
#ifndef ORDENACAOINTERNA_PARALELO_PARALELO_H
#define ORDENACAOINTERNA_PARALELO_PARALELO_H

#include "ordenacaointerna/paralelo/Filtro.h"
#include "ordenacaointerna/paralelo/Limites.h"
#include "ordenacaointerna/paralelo/Ordenacao.h"
#include "ordenacaointerna/paralelo/Particao.h"
#include "ordenacaointerna/paralelo/Selecao.h"
#include "ordenacaointerna/paralelo/Tarefas.h"
#include "ordenacaointerna/partialsort/OrdenaParcial.h"

namespace cap4_ordenacaointerna::paralelo {

/// Whether [primeiro, ultimo) was in order, or reversed and is now in order as far as its first k
/// go, where a parallel scan finds it so (nothing to do, or the last k exchanged, in reverse, with
/// the first, the whole range reversed for k >= n / 2).
template <class L, class It, class Menor>
bool resolveSeMonotono(It primeiro, long long k, It ultimo, Menor& menor, long long threads) {
  const long long n = ultimo - primeiro;
  switch (monotoniaParalela<L>(primeiro, ultimo, menor, threads)) {
    case Monotonia::crescente:
      return true;
    case Monotonia::decrescente:
      trocaEspelhada<L>(primeiro, ultimo, k < n / 2 ? k : n / 2, threads);
      return true;
    case Monotonia::nenhuma:
      break;
  }
  return false;
}

/// ordenaParcial on the engine's threads.
template <class L = Limiares, class It, class Menor>
// An exception ends the program through std::terminate, as said above:
// NOLINTNEXTLINE(bugprone-exception-escape)
void ordenaParcialParalelo(It primeiro, It meio, It ultimo, Menor& menor) noexcept {
  const long long n = ultimo - primeiro;
  const long long k = meio - primeiro;
  if (k <= 0 || n < 2) return;
  const long long threads = threadsDoMotor();
  if (sequencial<L>(n, threads)) {
    ordenaParcial(primeiro, meio, ultimo, menor);
    return;
  }
  if (usaFiltroParalelo(n, k, threads)) {
    const It reunidos = reuneExtremos(primeiro, k, ultimo, Extremo::menores, menor, threads);
    ordenaParcial(primeiro, meio, reunidos, menor);
    return;
  }
  if (resolveSeMonotono<L>(primeiro, k, ultimo, menor, threads)) return;
  const It fimDaOrdenacao = k == n ? ultimo : meio - 1;
  if (k < n) selecionaParalelo<L>(primeiro, fimDaOrdenacao, ultimo, menor, threads);
  const long long m = fimDaOrdenacao - primeiro;
  ordenaParalelo<L>(primeiro, fimDaOrdenacao, menor, partesDaOrdenacao<L>(m, threads),
                    profundidadeDaOrdenacao<L>(m, threads), threads);
}

/// selecionaNesimo on the engine's threads.
template <class L = Limiares, class It, class Menor>
// An exception ends the program through std::terminate, as said above:
// NOLINTNEXTLINE(bugprone-exception-escape)
void selecionaNesimoParalelo(It primeiro, It nesimo, It ultimo, Menor& menor) noexcept {
  const long long n = ultimo - primeiro;
  if (nesimo == ultimo || n < 2) return;
  const long long threads = threadsDoMotor();
  if (selecaoSequencial<L>(n, threads)) {
    selecionaNesimo(primeiro, nesimo, ultimo, menor);
    return;
  }
  const long long pequenos = (nesimo - primeiro) + 1;
  const long long grandes = ultimo - nesimo;
  if (usaFiltroParalelo(n, pequenos, threads)) {
    const It reunidos = reuneExtremos(primeiro, pequenos, ultimo, Extremo::menores, menor, threads);
    selecionaNesimo(primeiro, nesimo, reunidos, menor);
    return;
  }
  if (usaFiltroParalelo(n, grandes, threads)) {
    const It reunidos = reuneExtremos(primeiro, grandes, ultimo, Extremo::maiores, menor, threads);
    selecionaNesimo(reunidos, nesimo, ultimo, menor);
    return;
  }
  if (resolveSeMonotono<L>(primeiro, n, ultimo, menor, threads)) return;
  selecionaParalelo<L>(primeiro, nesimo, ultimo, menor, threads);
}

}  // namespace cap4_ordenacaointerna::paralelo

#endif
