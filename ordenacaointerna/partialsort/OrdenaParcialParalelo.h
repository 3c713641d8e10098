/// @file
/// ordenaParcial and selecionaNesimo with an execution policy first, as the standard's parallel
/// algorithms take one: `ordenaParcial(std::execution::par, primeiro, meio, ultimo, menor)`,
/// `selecionaNesimo(std::execution::par, primeiro, nesimo, ultimo, menor)`.
///
/// Contracts: those of the sequential calls (ordenacaointerna/partialsort/OrdenaParcial.h), the
/// same requirements checked at compile time with the same messages, and the same results a
/// sequential reference accepts: the k smallest in order before the others, or the element of the
/// rank in its place with nothing on the wrong side of it.
///
/// Policies: std::execution::seq runs the sequential call. std::execution::par and par_unseq
/// (and any other execution policy) run the parallel one on oneTBB (ordenacaointerna/paralelo/
/// Paralelo.h), on the threads oneTBB gives the calling thread: all cores, or fewer under a
/// tbb::global_control or in a tbb::task_arena. par_unseq is run as par: the calls never
/// interleave two calls of `menor` on one thread, which par_unseq would allow but not require.
/// In a build without oneTBB (ORDENACAOINTERNA_COM_TBB is 0 in
/// ordenacaointerna/configuracao/Configuracao.h, and the configure step says so) every policy
/// runs the sequential call.
///
/// Costs, counted: at most maximoDeComparacoesOrdenaParcialParalelo(n, k, t) and
/// maximoDeComparacoesSelecionaNesimoParalelo(n, t) comparisons on t threads, on every input and
/// with any `menor`; the sequential bounds where the sequential call runs. Work O(n + k log k)
/// in expectation and span O(n / t + k log k / t) on t free threads, for the ranges large
/// enough to be split (see ordenacaointerna/paralelo/Limites.h for the thresholds and their
/// measurements). Memory: in place; O(t) words a parallel step and the engine's tasks, never
/// O(n).
///
/// Safety: as the sequential calls, with any `menor`, however inconsistent: nothing outside the
/// range is read or written, the call ends within its bound and the range keeps its elements;
/// `menor` is called from several threads at once, so it must be safe to call so. Exceptions:
/// one that leaves `menor` or an element's move, under any policy, calls std::terminate, as the
/// standard's parallel algorithms do.
///
/// Linking: with oneTBB the calls need oneTBB's library, which the CMake target
/// ordenacaointerna::ordenacaointerna and the pkg-config file add. `<execution>`, which this header
/// includes for the policies, needs nothing more in a build without oneTBB: g++ 12's libstdc++
/// picks its oneTBB backend whenever `<tbb/tbb.h>` can be included, and its serial one otherwise,
/// and either needs oneTBB's library only where a standard parallel algorithm is called (checked
/// here: the build without oneTBB links its tests with no oneTBB library, on a machine that has
/// oneTBB's headers; and with the serial backend forced, `-D_GLIBCXX_USE_TBB_PAR_BACKEND=0`, even
/// `std::sort(std::execution::par, ...)` links without it).
#ifndef ORDENACAOINTERNA_PARTIALSORT_ORDENAPARCIALPARALELO_H
#define ORDENACAOINTERNA_PARTIALSORT_ORDENAPARCIALPARALELO_H

#include <execution>
#include <functional>
#include <type_traits>

#include "ordenacaointerna/comum/Requisitos.h"
#include "ordenacaointerna/configuracao/Configuracao.h"
#include "ordenacaointerna/partialsort/OrdenaParcial.h"
#if ORDENACAOINTERNA_COM_TBB
#include "ordenacaointerna/paralelo/Limites.h"
#include "ordenacaointerna/paralelo/Paralelo.h"
#endif

namespace cap4_ordenacaointerna {

/// Whether P is an execution policy that asks for more than one thread.
template <class P>
constexpr bool politicaParalela =
    std::is_execution_policy<P>::value && !std::is_same<P, std::execution::sequenced_policy>::value;

#if ORDENACAOINTERNA_COM_TBB
/// The bounds of the parallel calls (ordenacaointerna/paralelo/Limites.h).
using paralelo::maximoDeComparacoesOrdenaParcialParalelo;
using paralelo::maximoDeComparacoesSelecionaNesimoParalelo;
#endif

/// ordenaParcial under an execution policy: the meio - primeiro smallest of [primeiro, ultimo) in
/// ascending order in [primeiro, meio), the others behind them in no given order.
template <class Politica, class It, class Menor = std::less<>,
          std::enable_if_t<std::is_execution_policy<std::decay_t<Politica>>::value, int> = 0>
// An exception ends the program through std::terminate, as said above:
// NOLINTNEXTLINE(bugprone-exception-escape)
void ordenaParcial(Politica&&, It primeiro, It meio, It ultimo, Menor menor = Menor()) noexcept {
  if constexpr (comum::confereFaixa<It, Menor>()) {
#if ORDENACAOINTERNA_COM_TBB
    if constexpr (politicaParalela<std::decay_t<Politica>>) {
      paralelo::ordenaParcialParalelo(primeiro, meio, ultimo, menor);
      return;
    }
#endif
    ordenaParcial(primeiro, meio, ultimo, menor);
  }
}

/// selecionaNesimo under an execution policy: in *nesimo the element a sort of [primeiro, ultimo)
/// puts there, nothing after it before it and nothing before it after it.
template <class Politica, class It, class Menor = std::less<>,
          std::enable_if_t<std::is_execution_policy<std::decay_t<Politica>>::value, int> = 0>
// An exception ends the program through std::terminate, as said above:
// NOLINTNEXTLINE(bugprone-exception-escape)
void selecionaNesimo(Politica&&, It primeiro, It nesimo, It ultimo,
                     Menor menor = Menor()) noexcept {
  if constexpr (comum::confereFaixa<It, Menor>()) {
#if ORDENACAOINTERNA_COM_TBB
    if constexpr (politicaParalela<std::decay_t<Politica>>) {
      paralelo::selecionaNesimoParalelo(primeiro, nesimo, ultimo, menor);
      return;
    }
#endif
    selecionaNesimo(primeiro, nesimo, ultimo, menor);
  }
}

}  // namespace cap4_ordenacaointerna

#endif
