/// @file
/// ItemRastreado: an integer item that reports every comparison and every key change to a Rastro.
///
/// Design: it derives from MeuItem and keeps its ordering, so a method run on these items leaves
/// exactly the array it leaves on plain MeuItem items, with the same comparisons; `compara` and
/// `alteraChave` only add a report to the recorder after doing what MeuItem does. Each item has
/// an id, 1, 2, ... in the order the recorder registered it, which the trace names it by.
///
/// Ownership: the item points to its recorder, which must outlive it; whoever made the item owns
/// it (a test's vector, or an owning heap). Every item of a traced array must be an ItemRastreado
/// of the same recorder. Costs: those of MeuItem plus the recorder's report.
#ifndef ORDENACAOINTERNA_PROGRAMS_SORTTRACE_ITEMRASTREADO_H
#define ORDENACAOINTERNA_PROGRAMS_SORTTRACE_ITEMRASTREADO_H

#include "ordenacaointerna/items/MeuItem.h"

namespace cap4 {

class Rastro;

/// A MeuItem whose comparisons and key changes are events of a Rastro.
class ItemRastreado : public MeuItem {
 public:
  /// Registers the item with `rastro`, which gives it the next id.
  ItemRastreado(int chave, Rastro& rastro);

  /// MeuItem's comparison, reported with its sign; the other item must be an ItemRastreado.
  int compara(const Item<int>* outro) const override;
  /// MeuItem's key change, reported with the new key.
  void alteraChave(int chaveNova) override;

  int obtemId() const { return id; }

 private:
  Rastro* rastro;  ///< never null
  int id;          ///< >= 1, unique within rastro
};

}  // namespace cap4

#endif
