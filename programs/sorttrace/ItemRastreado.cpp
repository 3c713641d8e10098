/*
 * Each operation runs MeuItem's own version first, then reports to the recorder.
 */
#include "programs/sorttrace/ItemRastreado.h"

#include "programs/sorttrace/Rastro.h"

namespace cap4 {

// In the call to registra, rastro is the parameter, not the member.
ItemRastreado::ItemRastreado(int chave, Rastro& rastro)
    : MeuItem(chave), rastro(&rastro), id(rastro.registra(chave)) {}

int ItemRastreado::compara(const Item<int>* outro) const {
  const int sinal = MeuItem::compara(outro);
  // The cast is unchecked, so outro must really be an ItemRastreado.
  rastro->notaComparacao(*this, *static_cast<const ItemRastreado*>(outro), sinal);
  return sinal;
}

void ItemRastreado::alteraChave(int chaveNova) {
  MeuItem::alteraChave(chaveNova);
  rastro->notaChave(*this, chaveNova);
}

}  // namespace cap4
