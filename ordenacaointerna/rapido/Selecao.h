/// @file
/// The fast path's selection: the element of one rank brought to its place, the smaller
/// elements before it and the larger after it, in O(n) on any input.
///
/// Design: partitions of ParticaoEmBlocos.h around a pivot that EscolhaDoPivo.h picks: below
/// limiarAmostra the median of 3 or the ninther of candidates at pseudo-random places (Hoare's
/// branchy scan where they were in order, and for every partition of a run whose range of cheap
/// elements, from limiarCorridas, turns seldom in a few stretches: Monotonia.h's longasCorridas);
/// from there a sample of about 0.5 m^(2/3) elements, exchanged to the front from stretches of the
/// rest and back once used (so that a range in order stays so for the sort that may follow),
/// selected within by this same routine, at the rank where the target then falls into a part not
/// much larger than its distance to the range's end (Floyd and Rivest, 1975): about
/// n + min(k, n - k) comparisons, where the median of 3 takes 2.75n. The sample, drawn in the order
/// of its stretches, tells too whether the range is nearly in order (razaoQuedasDaAmostra): its
/// partitions then take Hoare's branchy scan, whose branches such a range makes predictable (10^5
/// int32 keys 2% exchanged, at rank n/2: 0.73-0.87 of the time with blocks). Equal keys: when the
/// pivot is not above the element just before the range, its equals are split off at once; and
/// where the sample shows the target's rank among the pivot's equals, the elements not after the
/// pivot and those before it are split off in two partitions, the smaller second, so that a few
/// distinct keys cost little more than one pass. Ranges of folhaSelecao or fewer are sorted by
/// insertion.
///
/// The guarantee: every run (one selection, and each selection within a sample) charges each
/// partition to its budget (orcamentoSelecao) before making it; the one that would exceed it is
/// not made, and the range at hand goes to the median of medians, nucleo/SelecionaLinear.h, which
/// keeps a linear bound for any `menor`.
///
/// Costs: at most maximoDeComparacoesSelecionaFaixa(m) comparisons on any input; stack O(log m),
/// each recursion into a sample of at most m/8; no allocation. Safety: whatever `menor` answers,
/// every index stays inside the range, which keeps its elements.
#ifndef ORDENACAOINTERNA_RAPIDO_SELECAO_H
#define ORDENACAOINTERNA_RAPIDO_SELECAO_H

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "ordenacaointerna/comum/Observador.h"
#include "ordenacaointerna/comum/Orcamento.h"
#include "ordenacaointerna/comum/Ordem.h"
#include "ordenacaointerna/nucleo/SelecionaLinear.h"
#include "ordenacaointerna/rapido/EscolhaDoPivo.h"
#include "ordenacaointerna/rapido/Limites.h"
#include "ordenacaointerna/rapido/Monotonia.h"
#include "ordenacaointerna/rapido/Ordenacao.h"
#include "ordenacaointerna/rapido/ParticaoEmBlocos.h"

namespace cap4_ordenacaointerna::rapido {

/// Selects *alvo in [lo, hi) by the median of medians of nucleo/SelecionaLinear.h: the
/// selection's guaranteed finish.
template <class It, class Menor>
void selecionaPorMedianas(It lo, It alvo, It hi, Menor& menor) {
  comum::OrdemMenor<Menor&> ordem{menor};
  comum::ObservadorVazio vazio;
  nucleo::selecionaLinear(lo, alvo, hi, ordem, vazio);
}

/// Selection within a run that charges `orcamento` and draws its small pivots' candidates from
/// `sorteio`: *alvo ends as in a sort of [lo, hi), nothing before it after it and nothing after
/// it before it. `antecessor` tells whether *(lo - 1) is known not to come after anything in
/// [lo, hi); `emOrdem`, whether the candidates of the range that held this one were in order;
/// `corridasLongas`, whether the run's range below limiarAmostra is of long runs
/// (longasCorridas), so that each partition takes Hoare's scan.
template <class It, class Menor>
void selecionaFaixaComOrcamento(It lo, It alvo, It hi, Menor& menor, comum::Orcamento& orcamento,
                                Sorteio& sorteio, bool antecessor, bool emOrdem,
                                bool corridasLongas) {
  using D = typename std::iterator_traits<It>::difference_type;
  using V = typename std::iterator_traits<It>::value_type;
  // Partitions [lo, hi) around the pivot *lo, its equals to the right, and keeps the part that
  // holds alvo; true when alvo is the pivot's place, which ends the selection.
  auto divideComIguaisADireita = [&](bool ramificada) {
    const It pivo = particaoDireita(lo, hi, menor, ramificada).pivo;
    if (alvo < pivo) {
      hi = pivo;
    } else if (pivo < alvo) {
      lo = pivo + 1;
      antecessor = true;
    }
    return alvo == pivo;
  };
  for (;;) {  // alvo in [lo, hi)
    const D m = hi - lo;
    if (m <= folhaSelecao) {
      // Charged so that every run's leaf counts, but made even when refused: it is bounded.
      orcamento.cobra(m * (m - 1) / 2);
      insercao(lo, hi, menor);
      return;
    }
    if (!orcamento.cobra(maximoDeComparacoesParticao(m))) {
      selecionaPorMedianas(lo, alvo, hi, menor);
      return;
    }
    if (m < limiarAmostra) {
      // As in the sort (Ordenacao.h): candidates in order suggest a range in order.
      const bool candidatosEmOrdem = escolhePivo(lo, hi, menor, sorteio);
      const bool ramificada =
          corridasLongas || (candidatosEmOrdem && (m > limiarNinther || emOrdem));
      emOrdem = candidatosEmOrdem;
      if (antecessor && !menor(*(lo - 1), *lo)) {
        const It pivo = particaoEsquerda(lo, hi, menor, ramificada);
        if (alvo <= pivo) return;  // among the pivot's equals
        lo = pivo + 1;
        continue;
      }
      if (divideComIguaisADireita(ramificada)) return;
      continue;
    }
    // The sample: one element drawn from each of s stretches of [lo + s, hi), exchanged with
    // [lo, lo + s); the exchanges touch disjoint pairs, so the same draws undo them afterwards,
    // and a range in order, which the selection within the sample leaves in order, is then as it
    // was (as is the part of its sort that follows).
    const D s = tamanhoAmostra(m);
    const D passo = (m - s) / s;
    const auto semente = static_cast<std::uint64_t>(m);
    auto trocaAmostra = [&]() {
      Sorteio posicoes(semente);
      for (D j = 0; j < s; ++j)  // [lo, lo + j) exchanged with their stretches
        std::iter_swap(lo + j, lo + (s + j * passo + posicoes.abaixoDe(passo)));
    };
    trocaAmostra();
    // Only where the partition has the choice (emBlocos). The count is charged, so the bound
    // holds; random keys tell within a stretch (larguraFiltro) that they are not nearly in order.
    bool ramificada = false;
    if constexpr (emBlocos<V>) {
      if (!orcamento.cobra(s)) {
        selecionaPorMedianas(lo, alvo, hi, menor);
        return;
      }
      ramificada = ateVoltas(lo, lo + s, menor, -1, s / razaoQuedasDaAmostra);
    }
    emOrdem = ramificada;
    const PosicaoNaAmostra<D> posicao = posicaoNaAmostra<D>(alvo - lo, m, s);
    const double t = posicao.alvo;
    const D r = posicao.pivo;
    selecionaFaixaComOrcamento(lo, lo + r, lo + s, menor, orcamento, sorteio, antecessor, emOrdem,
                               false);
    // The sample's ranks [abaixo, acima) hold the pivot's equals: [lo, lo + r) is not after it
    // and (lo + r, lo + s) not before it.
    if (!orcamento.cobra(s)) {
      selecionaPorMedianas(lo, alvo, hi, menor);
      return;
    }
    D abaixo = 0, acima = r + 1;
    for (It x = lo; x != lo + r; ++x)
      abaixo += menor(*x, lo[r]) ? 1 : 0;
    for (It x = lo + r + 1; x < lo + s; ++x)
      acima += menor(lo[r], *x) ? 0 : 1;
    trocaAmostra();
    {
      // The pivot, in slot r of the sample, went back to its stretch; it goes to lo.
      Sorteio posicoes(semente);
      D pivo = 0;
      for (D j = 0; j <= r; ++j)
        pivo = s + j * passo + posicoes.abaixoDe(passo);
      std::iter_swap(lo, lo + pivo);
    }
    if (antecessor && !menor(*(lo - 1), *lo)) {
      // Nothing in the range comes before the pivot: its equals go left, and are done with.
      const It pivo = particaoEsquerda(lo, hi, menor, ramificada);
      if (alvo <= pivo) return;
      lo = pivo + 1;
      continue;
    }
    if (t < static_cast<double>(abaixo)) {
      // The target comes before the pivot's equals: they go right with what follows them.
      if (divideComIguaisADireita(ramificada)) return;
    } else if (t >= static_cast<double>(acima)) {
      // The target follows the pivot's equals: they go left with what comes before them.
      const It pivo = particaoEsquerda(lo, hi, menor, ramificada);
      if (alvo == pivo) return;
      if (alvo > pivo) {
        lo = pivo + 1;
        antecessor = true;
      } else {
        hi = pivo;
      }
    } else if (abaixo < s - acima) {
      // The target is likely one of the pivot's equals, and fewer come before them than after:
      // the elements not after the pivot go left, then those before it within them.
      const It fim = particaoEsquerda(lo, hi, menor, ramificada);
      if (alvo > fim) {
        lo = fim + 1;
        antecessor = true;
        continue;
      }
      if (alvo == fim) return;
      if (!orcamento.cobra(maximoDeComparacoesParticao(fim + 1 - lo))) {
        selecionaPorMedianas(lo, alvo, fim + 1, menor);
        return;
      }
      std::iter_swap(lo, fim);
      const It pivo = particaoDireita(lo, fim + 1, menor, ramificada).pivo;
      if (alvo >= pivo) return;  // (pivo, fim] are the pivot's equals
      hi = pivo;
    } else {
      // Likewise with more before the equals: those before the pivot go left, then its equals
      // are split off what follows them.
      const It pivo = particaoDireita(lo, hi, menor, ramificada).pivo;
      if (alvo < pivo) {
        hi = pivo;
        continue;
      }
      if (alvo == pivo) return;
      if (!orcamento.cobra(maximoDeComparacoesParticao(hi - pivo))) {
        selecionaPorMedianas(pivo + 1, alvo, hi, menor);
        return;
      }
      const It fim = particaoEsquerda(pivo, hi, menor, ramificada);
      if (alvo <= fim) return;  // [pivo, fim] are the pivot's equals
      lo = fim + 1;
      antecessor = true;
    }
  }
}

/// Selects *alvo in [lo, hi) as one run. A range of cheap elements too small for a sample is
/// looked at first for long runs (longasCorridas), charged to the run's budget; a larger one's
/// samples tell of it.
template <class It, class Menor>
void selecionaFaixa(It lo, It alvo, It hi, Menor& menor) {
  using V = typename std::iterator_traits<It>::value_type;
  static_assert(limiarCorridas >= trechosDasCorridas * larguraDoTrecho,
                "longasCorridas needs a stretch's room in each part of the range");
  const auto m = hi - lo;
  comum::Orcamento orcamentoDaExecucao(orcamentoSelecao(m));
  Sorteio sorteio(static_cast<std::uint64_t>(m));
  bool corridasLongas = false;
  if constexpr (barato<V>) {
    if (m >= limiarCorridas && m < limiarAmostra &&
        orcamentoDaExecucao.cobra(comparacoesDasCorridas))
      corridasLongas = longasCorridas(lo, hi, menor);
  }
  selecionaFaixaComOrcamento(lo, alvo, hi, menor, orcamentoDaExecucao, sorteio, false, false,
                             corridasLongas);
}

}  // namespace cap4_ordenacaointerna::rapido

#endif
