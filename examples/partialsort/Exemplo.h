/// @file
/// What the examples share: a 1-based item array that owns its items, and its printing.
#ifndef ORDENACAOINTERNA_EXAMPLES_PARTIALSORT_EXEMPLO_H
#define ORDENACAOINTERNA_EXAMPLES_PARTIALSORT_EXEMPLO_H

#include <initializer_list>
#include <iostream>
#include <memory>
#include <vector>

#include "ordenacaointerna/items/MeuItem.h"

namespace exemplo {

/// MeuItems with the given keys in slots 1..n of a 1-based array; slot 0 is free for a method's
/// sentinel. The items are owned here, apart from the array, so a method may leave the array
/// holding an item twice (insercaoParcial) and each item is still deleted once.
class Itens {
 public:
  Itens(std::initializer_list<int> chaves) : slots{nullptr} {
    for (int chave : chaves) {
      donos.push_back(std::make_unique<cap4::MeuItem>(chave));
      slots.push_back(donos.back().get());
    }
  }
  cap4::Item<int>** v() { return slots.data(); }
  int n() const { return static_cast<int>(donos.size()); }

  /// Writes the keys of v[1..n], one space before each, then a newline.
  void imprime() const {
    cap4::Item<int>* const* itens = slots.data();
    for (int i = 1; i <= n(); ++i)
      std::cout << ' ' << itens[i]->recuperaChave();
    std::cout << '\n';
  }

 private:
  std::vector<std::unique_ptr<cap4::MeuItem>> donos;
  std::vector<cap4::Item<int>*> slots;  // slots[0] is no item
};

}  // namespace exemplo

#endif
