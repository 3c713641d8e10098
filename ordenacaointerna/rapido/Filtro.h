/// @file
/// The fast path's filter of the k smallest, for small k (and for selecionaNesimo's rank near
/// either end): one scan instead of partitions that write every element; and the probe that
/// tells, a little further from the ends, whether few elements would enter it.
///
/// Design: one scan keeps in [lo, lo + m) the candidates that come before the k-th smallest seen
/// so far, and cuts them back to k by a selection (Selecao.h) whenever m reaches 2k. On random
/// input about k ln(n/k) elements enter, so the scan is n comparisons whose branch is rarely
/// taken; cheap elements are judged larguraFiltro at a time with one branch, and for k = 1 a
/// stretch that may hold a smaller element gives up its smallest with no branch on a comparison
/// where the triage can (menorSemRamos: integers and pointers, every key of the vectorized path).
/// An input on which too many enter (more than maximoCortes cuts, or cuts too close together) is
/// handed to one selection of the whole range. For k up to limiarFiltroPorInsercao the k smallest
/// are kept in order instead, and each element that enters takes its place by one insertion step:
/// fewer comparisons than the cuts for so small a k, and none of their fixed costs
/// (std::partial_sort's heap does the same work with a heap's steps).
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

/// The first of the smallest of [lo, hi), lo < hi, found with no branch on a comparison where
/// the compiler selects an element with one instruction (integers, pointers): the smallest seen
/// and its place are selected, not jumped to. hi - lo - 1 comparisons.
template <class It, class Menor>
It primeiroMenor(It lo, It hi, Menor& menor) {
  using D = typename std::iterator_traits<It>::difference_type;
  using V = typename std::iterator_traits<It>::value_type;
  V menorVisto = *lo;  // the first smallest of [lo, lo + i), at lo + onde
  D onde = 0;
  for (D i = 1; i < hi - lo; ++i) {
    const V x = lo[i];
    const bool antes = static_cast<bool>(menor(x, menorVisto));
    menorVisto = antes ? x : menorVisto;
    onde = antes ? i : onde;
  }
  return lo + onde;
}

/// The filter's test of a stretch of cheap elements: whether any of [i, i + larguraFiltro) comes
/// before `limite`, which random input almost never finds (algumNoTrecho). At most a comparison
/// an element. The vectorized path brings its own test.
struct TriagemEscalar {
  /// Whether any of [i, i + larguraFiltro) comes before limite.
  template <class It, class V, class Menor>
  ORDENACAOINTERNA_EM_LINHA bool operator()(It i, const V& limite, Menor& menor) const {
    return algumNoTrecho<sizeof(V), larguraFiltro>(
        [&](int j) { return static_cast<bool>(menor(i[j], limite)); });
  }
  /// i past the whole stretches of [i, hi) with nothing before limite: at the first that may
  /// hold one, or where less than a stretch is left.
  template <class It, class V, class Menor>
  ORDENACAOINTERNA_EM_LINHA It pula(It i, It hi, const V& limite, Menor& menor) const {
    while (hi - i >= larguraFiltro && !(*this)(i, limite, menor))
      i += larguraFiltro;
    return i;
  }
  /// Whether menorDoTrecho finds elements of type V with no branch on a comparison: where one
  /// instruction selects one (a floating-point key's selection is a branch, which random keys
  /// make the processor miss as often as the filter's steps would).
  template <class V>
  static constexpr bool menorSemRamos = std::is_integral<V>::value || std::is_pointer<V>::value;
  /// A smallest of the stretch [i, i + larguraFiltro): its first. larguraFiltro - 1 comparisons.
  template <class It, class Menor>
  It menorDoTrecho(It i, Menor& menor) const {
    return primeiroMenor(i, i + larguraFiltro, menor);
  }
};

/// What a probe of a range found: of `pares` pairs of elements drawn half a stretch apart, one
/// pair in each of `pares` stretches, how many were out of order, how many equal, and how often
/// one went the other way of the one before.
struct Sonda {
  long long pares = 0;        ///< pairs compared
  long long foraDeOrdem = 0;  ///< pairs whose second element comes before the first
  long long iguais = 0;       ///< pairs of equivalent elements
  long long voltas = 0;       ///< unequal pairs going the other way of the unequal one before

  /// Whether the range looks nearly in order: at most one pair in 8 out of order (random keys:
  /// about half of them; a periodic range, whose pairs fall at every phase, looks random too).
  bool quaseOrdenado() const { return pares >= 2 && 8 * foraDeOrdem <= pares; }
  /// Whether few elements would enter the filter, whatever k: the range looks nearly in order,
  /// or a quarter of the pairs are equal (many keys repeat, and keys equal to the filter's
  /// threshold never enter).
  bool poucosEntram() const { return quaseOrdenado() || (pares >= 2 && 4 * iguais >= pares); }
  /// Whether the pairs go one way and then perhaps the other, as an organ pipe's or two runs' do
  /// (random keys: 1 in 8).
  bool umaVolta() const { return pares >= 2 && voltas <= 1; }
};

/// Whether the filter is likely to pay at the rank `ponta` from an end, past the always-filtered
/// ones, that the probe `s` of m elements was asked about: few would enter (Sonda::poucosEntram),
/// or the range turns at most voltasDoFiltro times, as `ateVoltas(j, limite, limiteDeQuedas)`
/// tells of its first j elements; or, where `comQuedas`, its first m / parteContada elements turn
/// at most that often or descend at most quedasContadas(m, ponta) times. The turns alone are
/// counted to the range's end: a sawtooth turns twice at each descent, and shows too many turns
/// only past its second; that is the vectorized path's count, where a sawtooth's selection costs
/// less than its filter. The count reads a range or part of so few turns to its end, which the
/// filter then reads again; where the probe's pairs turn at most once (Sonda::umaVolta) and so do
/// the first inicioDaVolta elements, the filter goes ahead without it.
template <class ContaVoltas>
bool filtroCompensa(const Sonda& s, long long m, long long ponta, ContaVoltas ateVoltas,
                    bool comQuedas) {
  if (s.poucosEntram()) return true;
  if (s.umaVolta() && ateVoltas(m < inicioDaVolta ? m : inicioDaVolta, 1LL, -1LL)) return true;
  if (!comQuedas) return ateVoltas(m, voltasDoFiltro, -1LL);
  return ateVoltas(m / parteContada, voltasDoFiltro, quedasContadas(m, ponta));
}

/// Probes [lo, hi) with up to paresDaSonda pairs (Sonda), handing each pair to `visita` too. At
/// most 2 paresDaSonda comparisons.
template <class It, class Menor, class Visita>
Sonda sonda(It lo, It hi, Menor& menor, Visita visita) {
  using D = typename std::iterator_traits<It>::difference_type;
  const D m = hi - lo;
  Sonda s;
  const D pares = m / 4 < paresDaSonda ? m / 4 : paresDaSonda;
  if (pares < 2) return s;
  s.pares = pares;
  const D passo = m / pares, distancia = passo / 2;
  Sorteio sorteio(static_cast<std::uint64_t>(m));
  int sentido = 0;  // the last unequal pair's: -1 out of order, 1 in order, 0 none yet
  for (D j = 0; j < pares; ++j) {
    const It a = lo + (j * passo + sorteio.abaixoDe(passo - distancia));
    visita(*a, a[distancia]);
    int este = 1;
    if (menor(a[distancia], *a)) {
      ++s.foraDeOrdem;
      este = -1;
    } else if (!menor(*a, a[distancia])) {
      ++s.iguais;
      este = 0;
    }
    if (este != 0) {
      s.voltas += sentido == -este ? 1 : 0;
      sentido = este;
    }
  }
  return s;
}

/// sonda without a visitor.
template <class It, class Menor>
Sonda sonda(It lo, It hi, Menor& menor) {
  return sonda(lo, hi, menor, [](const auto&, const auto&) {});
}

/// The filter's scan of [i, hi): `entra(j)` for each *j that comes before *limiar (which it may
/// change), cheap elements judged larguraFiltro at a time with one branch, which random input
/// almost never takes, a stretch with a candidate judged again element by element. Stops, and
/// returns false, where `entra` does. The stretches with no candidate are passed over by one call
/// of the triage (`pula`), *limiar unchanged across them: the vectorized path's triage is compiled
/// for its instruction set and cannot be inlined here, and a call every stretch took most of the
/// scan (10^5 int32 at k = 1, -O2: 10.3 us against 3.8 with a call a stretch that may hold a
/// candidate; float 14.6 against 7; 10^6 int32 101 against 51).
template <class It, class Menor, class Triagem, class Entra>
bool varreFiltro(It i, It hi, It limiar, Menor& menor, Triagem& triagem, Entra entra) {
  using V = typename std::iterator_traits<It>::value_type;
  while (i != hi) {  // [.., i) judged
    if constexpr (barato<V>) {
      const V limite = *limiar;
      i = triagem.pula(i, hi, limite, menor);
    }
    const It fim = barato<V> && hi - i >= larguraFiltro ? i + larguraFiltro : hi;
    for (; i != fim; ++i)
      if (menor(*i, *limiar) && !entra(i)) return false;
  }
  return true;
}

/// Leaves in [lo, lo + k) the k smallest of [lo, hi), *(lo + k - 1) the largest of them and the
/// others before it in no order (ascending for k <= limiarFiltroPorInsercao); requires 1 <= k and
/// 2k <= hi - lo. More than `limiteDeCortes` cuts (at most maximoCortes(hi - lo, k); 0 for that)
/// hand the range over to a selection. Where the caller knows [lo, lo + emOrdem) ascending, as a
/// scan for an input in order that stopped there does, the first k of it are its k smallest and
/// the scan starts past it (from 2k on for more than limiarFiltroPorInsercao, whose first cut
/// takes 2k).
template <class It, class Menor, class Triagem = TriagemEscalar>
void filtraMenores(It lo, typename std::iterator_traits<It>::difference_type k, It hi, Menor& menor,
                   Triagem triagem = Triagem(), long long limiteDeCortes = 0,
                   typename std::iterator_traits<It>::difference_type emOrdem = 0) {
  using D = typename std::iterator_traits<It>::difference_type;
  using V = typename std::iterator_traits<It>::value_type;
  const It limiar = lo + (k - 1);
  if (k <= limiarFiltroPorInsercao) {
    // [lo, lo + k) the k smallest seen, ascending: an element that enters takes the place of the
    // largest of them, which goes to its slot, by one insertion step (at most k comparisons).
    const D inicio = emOrdem > k ? emOrdem : k;
    if (emOrdem < k) insercao(lo, lo + k, menor);
    if constexpr (barato<V> && Triagem::template menorSemRamos<V>) {
      if (k == 1) {
        // The smallest alone: a stretch that may hold a smaller one gives up its smallest with
        // no branch on a comparison, where the steps would take a branch for each element that
        // enters, which random keys make at random and most often in the first stretches (100
        // random int32 in the benchmark grid, -O2: 155 ns -> 62, 153 -> 81 with a lambda).
        for (It i = lo + inicio; i != hi;) {  // *lo a smallest of [lo, i)
          const V menorAte = *lo;
          i = triagem.pula(i, hi, menorAte, menor);
          if (i == hi) break;
          const bool inteiro = hi - i >= larguraFiltro;
          const It candidato =
              inteiro ? triagem.menorDoTrecho(i, menor) : primeiroMenor(i, hi, menor);
          if (menor(*candidato, *lo)) std::iter_swap(lo, candidato);
          i = inteiro ? i + larguraFiltro : hi;
        }
        return;
      }
    }
    comum::OrdemMenor<Menor&> ordem{menor};
    varreFiltro(lo + inicio, hi, limiar, menor, triagem, [&](It i) {
      V x = std::move(*i);
      *i = std::move(*limiar);
      *comum::abreEspaco<comum::SemSentinela>(lo, limiar, x, ordem) = std::move(x);
      return true;
    });
    return;
  }
  if (limiteDeCortes == 0 || limiteDeCortes > maximoCortes(hi - lo, k))
    limiteDeCortes = maximoCortes(hi - lo, k);
  const D inicio = emOrdem > 2 * k ? emOrdem : 2 * k;
  if (emOrdem < 2 * k) selecionaFaixa(lo, limiar, lo + 2 * k, menor);
  D m = k;
  long long cortes = 1;
  // [lo, lo + k) the k smallest seen, *limiar the largest of them; [lo + k, lo + m) later
  // candidates that come before *limiar; [lo + m, i) elements that cannot be among the k.
  const bool terminou = varreFiltro(lo + inicio, hi, limiar, menor, triagem, [&](It i) {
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
