/// @file
/// MeuItem: the integer item that both programs use; its whole state is one int key.
///
/// `compara` costs one virtual call, on the receiver: it reads the other item's key directly, so
/// every item of one array must be a MeuItem (or derive from it). Results come from comparisons,
/// never from a difference of keys, so INT_MIN and INT_MAX compare correctly.
///
/// Record: `gravaArq` and `leArq` move the key as exactly 4 bytes, a signed 32-bit integer in the
/// platform's native byte order, with no header, at the stream's current position. Both return
/// the number of records moved (1, or 0 on failure); a failed read leaves the key unchanged.
#ifndef ORDENACAOINTERNA_ITEMS_MEUITEM_H
#define ORDENACAOINTERNA_ITEMS_MEUITEM_H

#include <cstdio>
#include <string>

#include "ordenacaointerna/items/Item.h"

namespace cap4 {

/// The integer item: one int key, compared as an int, printed in decimal, stored in 4 bytes.
class MeuItem : public Item<int> {
 public:
  /// An item with the key `chaveInicial`.
  explicit MeuItem(int chaveInicial) : chave(chaveInicial) {}

  /// Exactly -1, 0 or 1. The other item must be a MeuItem.
  int compara(const Item<int>* outro) const override;
  void alteraChave(int chaveNova) override { chave = chaveNova; }
  int recuperaChave() const override { return chave; }
  /// The key in decimal, as "%d" writes it.
  std::string toString() const override;

  /// Writes the key as one 4-byte record to `arq`.
  /// @return 1, or 0 when the write failed.
  int gravaArq(std::FILE* arq) const;
  /// Reads one 4-byte record from `arq` into the key; on failure the key stays as it was.
  /// @return 1, or 0 when no whole record could be read.
  int leArq(std::FILE* arq);
  /// The record width in bytes.
  static int tamanho() { return static_cast<int>(sizeof(int)); }

 private:
  int chave;
};

}  // namespace cap4

#endif
