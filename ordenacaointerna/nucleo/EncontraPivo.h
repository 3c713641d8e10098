/// @file
/// encontraPivo: selection in place, the element that belongs at one position brought there.
///
/// Contract: with `alvo` in the non-empty [primeiro, ultimo), leaves at `alvo` the element a full
/// sort of the range puts there, nothing before it that comes after it and nothing after it that
/// comes before it. Each step partitions the range (ordenacaointerna/nucleo/Particao.h) and goes on
/// in the part that holds `alvo`; when neither does, `alvo` lies between the parts and holds an
/// element equal to the pivot, and the work is done.
///
/// Design: one call is one run with one budget (ordenacaointerna/comum/Orcamento.h, with nothing to
/// order: m = 0). The partition that would reach it is not made: the range at hand is finished by
/// selecionaLinear, the median of medians, instead. There is no recursion of its own.
///
/// Costs: O(L) comparisons expected on L elements; at most maximoDeComparacoesEncontraPivo(L) =
/// 58L + 256 on any input, counting calls of `compara` or of `menor`: the plain partitions take at
/// most W + 2L with W below the budget of 16L + 256, and the finish at most 40L. No memory.
///
/// Safety: whatever the order answers, every step stays inside the range, a run that stops
/// shrinking is ended by its budget, and the range stays a permutation of itself.
#ifndef ORDENACAOINTERNA_NUCLEO_ENCONTRAPIVO_H
#define ORDENACAOINTERNA_NUCLEO_ENCONTRAPIVO_H

#include "ordenacaointerna/comum/Observador.h"
#include "ordenacaointerna/comum/Orcamento.h"
#include "ordenacaointerna/nucleo/Particao.h"
#include "ordenacaointerna/nucleo/SelecionaLinear.h"

namespace cap4_ordenacaointerna::nucleo {

/// The most comparisons encontraPivo makes on a range of len elements.
constexpr long long maximoDeComparacoesEncontraPivo(long long len) {
  return 58 * len + 256;
}

template <typename It, typename Ordem, typename Observador>
void encontraPivo(It primeiro, It alvo, It ultimo, Ordem& ordem, Observador& observador) {
  observador.entra(comum::Rotina::encontraPivo, primeiro, ultimo);
  comum::Orcamento orcamentoDaExecucao(comum::orcamento(ultimo - primeiro, 0));
  for (;;) {  // the element that belongs at alvo lies in [primeiro, ultimo)
    if (!orcamentoDaExecucao.cobra(ultimo - primeiro)) {
      nucleo::selecionaLinear(primeiro, alvo, ultimo, ordem, observador);
      break;
    }
    const Limites<It> p = nucleo::particao(primeiro, ultimo, ordem, observador);
    if (p.fimEsquerda > alvo) {
      ultimo = p.fimEsquerda;
    } else if (p.inicioDireita <= alvo) {
      primeiro = p.inicioDireita;
    } else {
      break;  // alvo lies between the parts and equals the pivot
    }
  }
  observador.sai(comum::Rotina::encontraPivo);
}

}  // namespace cap4_ordenacaointerna::nucleo

#endif
