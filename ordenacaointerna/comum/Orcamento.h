/// @file
/// The work budget of a partition run: how many slots its middle-pivot partitions may take
/// before a finish with a guarantee takes over.
///
/// Design: the middle pivot is fast on the inputs met in practice but quadratic on some (organ
/// pipes, or an adversary that fixes keys as it is asked). So each run, one call of `ordena` or
/// `encontraPivo` (the recursion of `ordena` belongs to the run that made it), carries a budget:
/// W, the slots partitioned so far, may not reach orcamento(len, m). While it stays below, the
/// run is the plain middle-pivot one, comparison for comparison; random keys stay far below it.
/// The partition that would take W to the budget is not made: that range, and every range the
/// run has left, is finished by the run's guaranteed method instead
/// (ordenacaointerna/nucleo/TerminaComHeap.h, ordenacaointerna/nucleo/SelecionaLinear.h).
///
/// Costs: O(1) a charge. The budget's own terms are public, so a bound can be checked from
/// outside: orcamento(len, m) = 16 len + 4 m lg m + 256, lg m being the bits of m.
#ifndef ORDENACAOINTERNA_COMUM_ORCAMENTO_H
#define ORDENACAOINTERNA_COMUM_ORCAMENTO_H

namespace cap4_ordenacaointerna::comum {

/// The bits of m, the ceiling of log2(m + 1): 0 for 0, 1 for 1, 2 for 2 and 3, ...
constexpr long long bitsDe(long long m) {
  return m > 0 ? 1 + bitsDe(m / 2) : 0;
}

/// The terms of the budget, each with its reason.
struct TermosDoOrcamento {
  /// Random keys, with few or many distinct values, take a run to half its budget at most over
  /// thousands of runs of assorted sizes and k, and the tail beyond falls off fast.
  static constexpr long long porSlot = 16;
  /// The partitions that order the m smallest cost about m lg m slots more than selection alone.
  static constexpr long long porItemOrdenado = 4;
  /// A run over 30 slots or fewer partitions at most 30 + 29 + ... + 2 = 464 < 16 * 30 + 256
  /// slots, so such runs (every run of sorttrial among them) never leave the plain path.
  static constexpr long long folga = 256;
};

/// The budget of a run over len slots that orders the m smallest (m = min(k, len) for ordena,
/// 0 for encontraPivo): 16 len + 4 m lg m + 256.
constexpr long long orcamento(long long len, long long m) {
  return TermosDoOrcamento::porSlot * len + TermosDoOrcamento::porItemOrdenado * m * bitsDe(m) +
         TermosDoOrcamento::folga;
}

/// The slots a run has partitioned, against its budget.
class Orcamento {
 public:
  explicit Orcamento(long long limiteDaExecucao) : limite(limiteDaExecucao) {}

  /// Charges a partition of len slots, or refuses it, and every later one, once the charge would
  /// take the run to its limit.
  bool cobra(long long len) {
    if (gasto + len >= limite) {
      gasto = limite;
      return false;
    }
    gasto += len;
    return true;
  }

 private:
  long long gasto = 0;  ///< 0 <= gasto <= limite; at limite every charge is refused
  long long limite;
};

}  // namespace cap4_ordenacaointerna::comum

#endif
