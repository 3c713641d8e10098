// A session of operations on an owning FPHeapMin driven by a string of bytes, checked against a
// multiset of keys after every step: heap order, the keys held, what each call returns, and the
// refused calls ("Erro: heap cheio", "Erro: heap vazio") leaving the heap as it was. Shared by the
// randomised heap test and the heap fuzz target. Returns the first fault found, or an empty text.
#ifndef ORDENACAOINTERNA_TESTS_SUPPORT_SESSAOHEAP_H
#define ORDENACAOINTERNA_TESTS_SUPPORT_SESSAOHEAP_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "ordenacaointerna/heap/FPHeapMin.h"
#include "ordenacaointerna/items/MeuItem.h"

namespace teste {

class LeitorDeBytes {
 public:
  LeitorDeBytes(const std::uint8_t* dados, std::size_t tamanho) : dados(dados), tamanho(tamanho) {}
  bool acabou() const { return posicao >= tamanho; }
  // The next byte; 0 once the bytes run out.
  unsigned le() { return acabou() ? 0u : dados[posicao++]; }

 private:
  const std::uint8_t* dados;
  std::size_t tamanho;
  std::size_t posicao = 0;
};

inline std::string executaSessaoHeap(const std::uint8_t* dados, std::size_t tamanho) {
  using cap4::Item;
  using cap4_ordenacaointerna::FPHeapMin;

  LeitorDeBytes bytes(dados, tamanho);
  const int capacidade = static_cast<int>(bytes.le() % 41);
  FPHeapMin heap(capacidade);
  std::multiset<int> referencia;
  auto slots = [&] {
    std::vector<Item<int>*> s;
    for (int i = 1; i <= heap.obtemQuantidade(); ++i)
      s.push_back(heap.obtemItem(i));
    return s;
  };
  // Runs a call that must be refused with `mensagem` and leave the heap as it was.
  auto recusa = [&](const char* mensagem, auto chamada) -> std::string {
    const std::vector<Item<int>*> antes = slots();
    try {
      chamada();
      return std::string("accepted a call that must be refused with ") + mensagem;
    } catch (const std::logic_error& erro) {
      if (std::string(erro.what()) != mensagem) return std::string("wrong message ") + erro.what();
    }
    return slots() == antes ? "" : "a refused call changed the heap";
  };
  auto chaveDoByte = [](unsigned b) { return static_cast<int>(b % 64) - 32; };

  for (int passo = 0; !bytes.acabou(); ++passo) {
    const std::string onde = " at step " + std::to_string(passo);
    const int quantidade = static_cast<int>(referencia.size());
    std::string falha;
    switch (bytes.le() % 5) {
      case 0: {  // insere
        std::unique_ptr<Item<int>> x(new cap4::MeuItem(chaveDoByte(bytes.le())));
        const int chave = x->recuperaChave();
        if (quantidade == capacidade) {
          falha = recusa("Erro: heap cheio", [&] { heap.insere(x.get()); });
          if (falha.empty() && x->recuperaChave() != chave) falha = "refused item's key changed";
        } else {
          heap.insere(x.release());
          referencia.insert(chave);
        }
        break;
      }
      case 1:  // retiraMin
        if (quantidade == 0) {
          falha = recusa("Erro: heap vazio", [&] { heap.retiraMin(); });
        } else {
          std::unique_ptr<Item<int>> m(heap.retiraMin());
          if (m->recuperaChave() != *referencia.begin()) falha = "retiraMin gave a larger key";
          referencia.erase(referencia.begin());
          if (heap.obtemItem(quantidade) != nullptr) falha = "vacated slot not null";
        }
        break;
      case 2:  // min
        if (quantidade > 0 && heap.min()->recuperaChave() != *referencia.begin())
          falha = "min is not the least key";
        break;
      case 3:  // diminuiChave, with a key not above the current one
        if (quantidade > 0) {
          const int i = 1 + static_cast<int>(bytes.le() % static_cast<unsigned>(quantidade));
          const int antiga = heap.obtemItem(i)->recuperaChave();
          const int nova = antiga - static_cast<int>(bytes.le() % 8);
          heap.diminuiChave(i, nova);
          referencia.erase(referencia.find(antiga));
          referencia.insert(nova);
        }
        break;
      case 4: {  // copia, then constroi
        const int m = static_cast<int>(bytes.le() % 6);
        std::vector<std::unique_ptr<Item<int>>> lote;
        std::vector<Item<int>*> v{nullptr};
        for (int i = 0; i < m; ++i) {
          lote.emplace_back(new cap4::MeuItem(chaveDoByte(bytes.le())));
          v.push_back(lote.back().get());
        }
        if (quantidade + m > capacidade) {
          falha = recusa("Erro: heap cheio", [&] { heap.copia(v.data(), m); });
        } else {
          heap.copia(v.data(), m);
          for (auto& item : lote)
            referencia.insert(item.release()->recuperaChave());
          heap.constroi();
        }
        break;
      }
    }
    if (!falha.empty()) return falha + onde;
    if (!heap.verificaOrdem()) return "heap order broken" + onde;
    std::multiset<int> chaves;
    for (Item<int>* x : slots())
      chaves.insert(x->recuperaChave());
    if (chaves != referencia) return "keys held differ from the reference" + onde;
  }
  return "";
}

}  // namespace teste

#endif
