// Test items that tell equal keys apart: each MeuItem is made from a label such as "5a" (key 5,
// tag a), and the fixture describes any array of them back as labels. The fixture owns the items.
#ifndef ORDENACAOINTERNA_TESTS_SUPPORT_ITENSROTULADOS_H
#define ORDENACAOINTERNA_TESTS_SUPPORT_ITENSROTULADOS_H

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ordenacaointerna/items/MeuItem.h"

namespace teste {

class ItensRotulados {
 public:
  // Makes one item per blank-separated label, in order; a label is a key and an optional tag.
  // Returns a 1-based array: slot 0 null, the items in slots 1..n.
  std::vector<cap4::Item<int>*> cria(const std::string& rotulos) {
    std::vector<cap4::Item<int>*> v{nullptr};
    std::istringstream entrada(rotulos);
    std::string rotulo;
    while (entrada >> rotulo) {
      itens.push_back(std::make_unique<cap4::MeuItem>(std::stoi(rotulo)));
      nomes[itens.back().get()] = rotulo;
      v.push_back(itens.back().get());
    }
    return v;
  }

  // Hands the items of v[esq..dir] to whoever holds them now (an owning heap, say); their
  // labels stay readable while they live.
  void entregaItens(cap4::Item<int>* const* v, int esq, int dir) {
    for (int i = esq; i <= dir; ++i)
      for (auto& item : itens)
        if (item.get() == v[i]) static_cast<void>(item.release());
  }

  // The labels of v[esq..dir], blank-separated; a pointer not made here reads "?", null "-".
  std::string descreve(cap4::Item<int>* const* v, int esq, int dir) const {
    std::string texto;
    for (int i = esq; i <= dir; ++i) {
      if (i > esq) texto += ' ';
      texto += descreve(v[i]);
    }
    return texto;
  }

  std::string descreve(const cap4::Item<int>* x) const {
    if (x == nullptr) return "-";
    const auto achado = nomes.find(x);
    return achado == nomes.end() ? "?" : achado->second;
  }

 private:
  std::vector<std::unique_ptr<cap4::MeuItem>> itens;
  std::map<const cap4::Item<int>*, std::string> nomes;
};

}  // namespace teste

#endif
