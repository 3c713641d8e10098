/// @file
/// ItemContado: a MeuItem that counts every comparison made through it into a counter its test
/// owns, so that one run's comparisons can be read while other runs keep counters of their own.
#ifndef ORDENACAOINTERNA_TESTS_SUPPORT_ITEMCONTADO_H
#define ORDENACAOINTERNA_TESTS_SUPPORT_ITEMCONTADO_H

#include "ordenacaointerna/items/MeuItem.h"

namespace teste {

/// MeuItem's ordering, with each `compara` on it added to `comparacoes`, which must outlive it.
class ItemContado : public cap4::MeuItem {
 public:
  ItemContado(int chave, long& comparacoes) : MeuItem(chave), comparacoes(comparacoes) {}
  int compara(const cap4::Item<int>* outro) const override {
    ++comparacoes;
    return MeuItem::compara(outro);
  }

 private:
  long& comparacoes;
};

}  // namespace teste

#endif
