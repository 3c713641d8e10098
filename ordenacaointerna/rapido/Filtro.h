/// @file
/// The fast path's filter of the k smallest, for small k (and for selecionaNesimo's rank near
/// either end): one scan instead of partitions that write every element.
///
/// Design: one scan keeps in [lo, lo + m) the candidates that come before the k-th smallest seen
/// so far, and cuts them back to k by a selection (Selecao.h) whenever m reaches 2k. On random
/// input about k ln(n/k) elements enter, so the scan is n comparisons whose branch is rarely
/// taken; cheap elements are judged larguraFiltro at a time with one branch. An input on which
/// too many enter (more than maximoCortes cuts, or cuts too close together) is handed to one
/// selection of the whole range. For k up to limiarFiltroPorInsercao the k smallest are kept in
/// order instead, and each element that enters takes its place by one insertion step: fewer
/// comparisons than the cuts for so small a k, and none of their fixed costs (std::partial_sort's
/// heap does the same work with a heap's steps).
///
/// Costs: at most 2n comparisons for the scan and maximoDeComparacoesCortes(n, k) for what
/// enters; no allocation. Safety: whatever `menor` answers, every index stays in the range, which
/// keeps its elements.
#ifndef ORDENACAOINTERNA_RAPIDO_FILTRO_H
#define ORDENACAOINTERNA_RAPIDO_FILTRO_H

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <type_traits>

#include "ordenacaointerna/comum/Insercao.h"
#include "ordenacaointerna/comum/Ordem.h"
#include "ordenacaointerna/rapido/EmLinha.h"
#include "ordenacaointerna/rapido/EscolhaDoPivo.h"
#include "ordenacaointerna/rapido/Limites.h"
#include "ordenacaointerna/rapido/Ordenacao.h"
#include "ordenacaointerna/rapido/ParticaoEmBlocos.h"
#include "ordenacaointerna/rapido/Selecao.h"

namespace cap4_ordenacaointerna::rapido {

/// The filter's test of a stretch of cheap elements: whether any of [i, i + larguraFiltro) comes
/// before `limite`, made without a branch on the answers. Integers of 32 bits or fewer and floats
/// are judged one by one into a count of those before it, which g++ turns into vector comparisons
/// at -O2 as at -O3 (a disjunction of the answers it vectorizes at neither); other cheap elements
/// (doubles, 64-bit integers, pointers: their comparisons stay scalar at -O2) are reduced to the
/// stretch's least along four independent chains, which runs twice as fast as one comparison flag
/// after another, and that least is compared. Either way a comparison an element. The vectorized
/// path brings its own.
struct TriagemEscalar {
  /// Whether any of [i, i + larguraFiltro) comes before limite.
  template <class It, class V, class Menor>
  ORDENACAOINTERNA_EM_LINHA bool operator()(It i, const V& limite, Menor& menor) const {
    static_assert(larguraFiltro % 4 == 0, "four chains");
    if constexpr ((std::is_integral<V>::value && sizeof(V) <= 4) || std::is_same<V, float>::value) {
      unsigned antes = 0;
      for (int j = 0; j < larguraFiltro; ++j)
        antes += static_cast<bool>(menor(i[j], limite)) ? 1u : 0u;
      return antes != 0;
    } else {
      V a = i[0], b = i[1], c = i[2], d = i[3];
      for (It j = i + 4; j != i + larguraFiltro; j += 4) {  // a, b, c, d: the least of each chain
        a = menor(j[0], a) ? j[0] : a;
        b = menor(j[1], b) ? j[1] : b;
        c = menor(j[2], c) ? j[2] : c;
        d = menor(j[3], d) ? j[3] : d;
      }
      a = menor(b, a) ? b : a;
      c = menor(d, c) ? d : c;
      a = menor(c, a) ? c : a;
      return static_cast<bool>(menor(a, limite));
    }
  }
};

/// Whether few elements of [lo, hi) would enter the filter, whatever k: the range looks nearly in
/// order (at most one of paresDaSonda pairs of elements drawn at half a stretch apart is out of
/// order), or a quarter of the pairs are equal (many keys repeat, and keys equal to the filter's
/// threshold never enter). Random keys: about half the pairs out of order and none equal; a
/// periodic range, whose pairs fall at every phase, looks random too. At most 2 paresDaSonda
/// comparisons.
template <class It, class Menor>
bool poucosEntram(It lo, It hi, Menor& menor) {
  using D = typename std::iterator_traits<It>::difference_type;
  const D m = hi - lo;
  const D pares = m / 4 < paresDaSonda ? m / 4 : paresDaSonda;
  if (pares < 2) return false;
  const D passo = m / pares, distancia = passo / 2;
  Sorteio sorteio(static_cast<std::uint64_t>(m));
  D foraDeOrdem = 0, iguais = 0;
  for (D j = 0; j < pares; ++j) {
    const It a = lo + (j * passo + sorteio.abaixoDe(passo - distancia));
    if (menor(a[distancia], *a)) {
      ++foraDeOrdem;
    } else if (!menor(*a, a[distancia])) {
      ++iguais;
    }
  }
  return foraDeOrdem <= 1 || iguais >= pares / 4;
}

/// The filter's scan of [i, hi): `entra(j)` for each *j that comes before *limiar (which it may
/// change), cheap elements judged larguraFiltro at a time with one branch, which random input
/// almost never takes, a stretch with a candidate judged again element by element. Stops, and
/// returns false, where `entra` does.
template <class It, class Menor, class Triagem, class Entra>
bool varreFiltro(It i, It hi, It limiar, Menor& menor, Triagem& triagem, Entra entra) {
  using V = typename std::iterator_traits<It>::value_type;
  while (i != hi) {  // [.., i) judged
    const bool trecho = barato<V> && hi - i >= larguraFiltro;
    const It fim = trecho ? i + larguraFiltro : hi;
    if constexpr (barato<V>) {
      const V limite = *limiar;
      if (trecho && !triagem(i, limite, menor)) {
        i = fim;
        continue;
      }
    }
    for (; i != fim; ++i)
      if (menor(*i, *limiar) && !entra(i)) return false;
  }
  return true;
}

/// Leaves in [lo, lo + k) the k smallest of [lo, hi), *(lo + k - 1) the largest of them and the
/// others before it in no order (ascending for k <= limiarFiltroPorInsercao); requires 1 <= k and
/// 2k <= hi - lo. More than `limiteDeCortes` cuts (at most maximoCortes(hi - lo, k); 0 for that)
/// hand the range over to a selection.
template <class It, class Menor, class Triagem = TriagemEscalar>
void filtraMenores(It lo, typename std::iterator_traits<It>::difference_type k, It hi, Menor& menor,
                   Triagem triagem = Triagem(), long long limiteDeCortes = 0) {
  using D = typename std::iterator_traits<It>::difference_type;
  using V = typename std::iterator_traits<It>::value_type;
  const It limiar = lo + (k - 1);
  if (k <= limiarFiltroPorInsercao) {
    // [lo, lo + k) the k smallest seen, ascending: an element that enters takes the place of the
    // largest of them, which goes to its slot, by one insertion step (at most k comparisons).
    insercao(lo, lo + k, menor);
    comum::OrdemMenor<Menor&> ordem{menor};
    varreFiltro(lo + k, hi, limiar, menor, triagem, [&](It i) {
      V x = std::move(*i);
      *i = std::move(*limiar);
      *comum::abreEspaco<comum::SemSentinela>(lo, limiar, x, ordem) = std::move(x);
      return true;
    });
    return;
  }
  if (limiteDeCortes == 0 || limiteDeCortes > maximoCortes(hi - lo, k))
    limiteDeCortes = maximoCortes(hi - lo, k);
  selecionaFaixa(lo, limiar, lo + 2 * k, menor);
  D m = k;
  long long cortes = 1;
  // [lo, lo + k) the k smallest seen, *limiar the largest of them; [lo + k, lo + m) later
  // candidates that come before *limiar; [lo + m, i) elements that cannot be among the k.
  const bool terminou = varreFiltro(lo + 2 * k, hi, limiar, menor, triagem, [&](It i) {
    std::iter_swap(lo + m, i);
    if (++m < 2 * k) return true;
    selecionaFaixa(lo, limiar, lo + m, menor);
    m = k;
    ++cortes;
    // Too many cuts, or cuts closer than every k further elements on average after the third:
    // the input is not random-like, and one selection of the whole range costs less.
    const D vistos = i - lo + 1;
    return cortes <= limiteDeCortes && (cortes <= 3 || vistos >= 2 * (cortes + 1) * k);
  });
  if (!terminou) {
    selecionaFaixa(lo, limiar, hi, menor);
  } else if (m > k) {
    selecionaFaixa(lo, limiar, lo + m, menor);
  }
}

}  // namespace cap4_ordenacaointerna::rapido

#endif
