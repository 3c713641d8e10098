/*
 * Compares, prints and stores an item through its single int key, with the 4-byte record width
 * checked at compile time.
 */
#include "ordenacaointerna/items/MeuItem.h"

#include <charconv>
#include <cstdint>
#include <limits>

namespace cap4 {

static_assert(sizeof(int) == sizeof(std::int32_t), "the record holds the key in 4 bytes");

int MeuItem::compara(const Item<int>* outro) const {
  const int outra = static_cast<const MeuItem*>(outro)->chave;
  if (chave < outra) return -1;
  if (chave > outra) return 1;
  return 0;
}

std::string MeuItem::toString() const {
  // Room for the sign and every digit of INT_MIN.
  char texto[std::numeric_limits<int>::digits10 + 2];
  const auto fim = std::to_chars(texto, texto + sizeof texto, chave).ptr;
  // to_chars writes no terminator, so fim bounds the text; -2147483648 fills all 11 chars.
  return {texto, fim};
}

int MeuItem::gravaArq(std::FILE* arq) const {
  return static_cast<int>(std::fwrite(&chave, sizeof chave, 1, arq));
}

int MeuItem::leArq(std::FILE* arq) {
  // Read into a local first, since a short fread may already have overwritten some bytes.
  int lida = 0;
  const int registros = static_cast<int>(std::fread(&lida, sizeof lida, 1, arq));
  if (registros == 1) chave = lida;
  return registros;
}

}  // namespace cap4
