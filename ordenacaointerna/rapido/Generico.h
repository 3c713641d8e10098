/// @file
/// The generic path of ordenaParcial and selecionaNesimo: any random-access range, any `menor`,
/// with the counted worst cases of Limites.h.
///
/// Design: a small k, or a rank near either end, is filtered in one scan (Filtro.h); otherwise
/// an input in order, reversed or nearly in order is sorted whole in O(n) (QuaseOrdenado.h), a k
/// near n sorts the whole range (Ordenacao.h; with Hoare's scan throughout where it turns a few
/// times, an organ pipe), and any other k is a selection of the k-th
/// (Selecao.h) followed by a sort of the elements before it.
///
/// Costs: at most maximoDeComparacoesOrdenaParcial(n, k) and maximoDeComparacoesSelecionaNesimo(n)
/// comparisons; no allocation; stack O(log n).
#ifndef ORDENACAOINTERNA_RAPIDO_GENERICO_H
#define ORDENACAOINTERNA_RAPIDO_GENERICO_H

#include <iterator>

#include "ordenacaointerna/rapido/Filtro.h"
#include "ordenacaointerna/rapido/Limites.h"
#include "ordenacaointerna/rapido/Monotonia.h"
#include "ordenacaointerna/rapido/Ordenacao.h"
#include "ordenacaointerna/rapido/QuaseOrdenado.h"
#include "ordenacaointerna/rapido/Selecao.h"

namespace cap4_ordenacaointerna::rapido {

/// The generic ordenaParcial past the filter's k: an input in order, reversed or nearly in order
/// is sorted whole in O(n) (with fewer out of place allowed for a small k, which a selection and a
/// sort of k serve sooner: razaoForaDeOrdemParcial); a k near n sorts the whole range; any other
/// a selection of the k-th and a sort of the k - 1 before it.
template <class It, class Menor>
void ordenaParcialSemFiltro(It primeiro, typename std::iterator_traits<It>::difference_type k,
                            It ultimo, Menor& menor) {
  if (ordenaSePreOrdenado(primeiro, ultimo, menor, razaoForaDeOrdemParcial(ultimo - primeiro, k)))
    return;
  if (ordenaTudo(ultimo - primeiro, k)) {
    // Random keys tell they turn often within a stretch or two; an organ pipe is read to its end,
    // for partitions whose branches it makes predictable (limiarVoltasDaOrdenacao).
    using V = typename std::iterator_traits<It>::value_type;
    const bool poucasVoltas = barato<V> && ultimo - primeiro >= limiarVoltasDaOrdenacao &&
                              ateVoltas(primeiro, ultimo, menor, voltasDoFiltro);
    ordenaFaixa(primeiro, ultimo, menor, poucasVoltas);
    return;
  }
  const It k_esimo = primeiro + (k - 1);
  selecionaFaixa(primeiro, k_esimo, ultimo, menor);
  ordenaFaixa(primeiro, k_esimo, menor);
}

/// The generic ordenaParcial, 1 <= k <= n, n >= 2.
template <class It, class Menor>
void ordenaParcialGenerico(It primeiro, typename std::iterator_traits<It>::difference_type k,
                           It ultimo, Menor& menor) {
  const auto n = ultimo - primeiro;
  if (usaFiltro(n, k)) {
    // An ascending input costs the filter its scan alone, as nothing enters: only a descending
    // one is looked for, which would make every element a candidate, and whose k smallest are
    // its last k.
    if (descendente(primeiro, ultimo, menor)) {
      trocaPontas(primeiro, k, ultimo);
      return;
    }
    filtraMenores(primeiro, k, ultimo, menor);
    // Up to limiarFiltroPorInsercao the filter leaves its k in order already.
    if (k > limiarFiltroPorInsercao) ordenaFaixa(primeiro, primeiro + (k - 1), menor);
    return;
  }
  ordenaParcialSemFiltro(primeiro, k, ultimo, menor);
}

/// The generic selecionaNesimo, primeiro <= nesimo < ultimo, n >= 2. A rank near either end is
/// the last of the few smallest, or the first of the few largest: the filter finds them in one
/// scan (over the reversed range, under the reversed order, for the largest), when few enough
/// are near the end for any input (pontaFiltrada), or, a little further in, when a probe finds
/// that few would enter the filter. A descending input, which would make every element enter, is
/// looked for first.
template <class It, class Menor>
void selecionaNesimoGenerico(It primeiro, It nesimo, It ultimo, Menor& menor) {
  const auto n = ultimo - primeiro;
  const auto pequenos = (nesimo - primeiro) + 1;
  const auto grandes = ultimo - nesimo;
  const auto ponta = pequenos < grandes ? pequenos : grandes;
  const bool semSonda = ponta <= pontaFiltrada(n) && 2 * ponta <= n;
  const bool perto = ponta <= n / razaoFiltroSondado;
  auto maior = [&menor](const auto& a, const auto& b) { return menor(b, a); };
  const std::reverse_iterator<It> rprimeiro(ultimo), rultimo(primeiro);
  // The scan for a descending input stops at its first ascent, and comes before the probe, which
  // a descending input passes, and the count of turns, which reads it to the end (10^5 doubles
  // at rank 1000: 181 us, against 78 for std::nth_element).
  if (semSonda || perto) {
    if (pequenos <= grandes && descendente(primeiro, ultimo, menor)) {
      trocaPontas(primeiro, pequenos, ultimo);
      return;
    }
    if (grandes < pequenos && descendente(rprimeiro, rultimo, maior)) {
      trocaPontas(rprimeiro, grandes, rultimo);
      return;
    }
  }
  const auto contaVoltas = [&](auto j, long long limite, long long limiteDeQuedas) {
    return ateVoltas(primeiro, primeiro + j, menor, limite, limiteDeQuedas);
  };
  const bool filtra = semSonda || (perto && filtroCompensa(sonda(primeiro, ultimo, menor), n, ponta,
                                                           contaVoltas, /*comQuedas=*/true));
  const long long limiteDeCortes = semSonda ? 0 : cortesDoFiltroSondado(n, ponta);
  if (filtra && pequenos <= grandes) {
    filtraMenores(primeiro, pequenos, ultimo, menor, TriagemEscalar(), limiteDeCortes);
    return;
  }
  if (filtra) {
    filtraMenores(rprimeiro, grandes, rultimo, maior, TriagemEscalar(), limiteDeCortes);
    return;
  }
  if (!ordenaSePreOrdenado(primeiro, ultimo, menor, razaoForaDeOrdemSelecao))
    selecionaFaixa(primeiro, nesimo, ultimo, menor);
}

}  // namespace cap4_ordenacaointerna::rapido

#endif
