/*
 * Runs six prioritised tasks through the library and returns the results as text. A vector of
 * unique_ptrs owns them while a partial sort rearranges plain pointers; ownership then passes to a
 * heap, which gives up its minimum and prints the rest.
 */
#include "Tarefas.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ordenacaointerna/heap/FPHeapMin.h"
#include "ordenacaointerna/items/Item.h"
#include "ordenacaointerna/partialsort/OrdenacaoParcial.h"

namespace {

// A task ordered by its priority, smaller first.
class Tarefa : public cap4::Item<int> {
 public:
  Tarefa(int prioridadeInicial, std::string nomeDado)
      : prioridade(prioridadeInicial), nome(std::move(nomeDado)) {}
  // Comparing instead of subtracting avoids int overflow on distant priorities; 2 against 5 gives
  // -1.
  int compara(const cap4::Item<int>* outro) const override {
    const int outra = outro->recuperaChave();
    return prioridade < outra ? -1 : prioridade > outra ? 1 : 0;
  }
  void alteraChave(int chave) override { prioridade = chave; }
  int recuperaChave() const override { return prioridade; }
  std::string toString() const override { return nome + "(" + std::to_string(prioridade) + ")"; }

 private:
  int prioridade;
  std::string nome;
};

}  // namespace

std::string planejaTarefas() {
  std::vector<std::unique_ptr<Tarefa>> tarefas;
  for (const auto& [prioridade, nome] : std::vector<std::pair<int, std::string>>{
           {5, "deploy"}, {2, "review"}, {9, "lunch"}, {1, "fix"}, {7, "docs"}, {3, "test"}}) {
    tarefas.push_back(std::make_unique<Tarefa>(prioridade, nome));
  }
  // Items occupy positions 1 to n, so a null fills position 0 and n is 6, not v.size().
  std::vector<cap4::Item<int>*> v{nullptr};
  for (const auto& t : tarefas)
    v.push_back(t.get());

  std::ostringstream saida;
  const int n = static_cast<int>(tarefas.size());
  // Only the first three positions are read afterwards: priorities 1, 2 and 3.
  cap4_ordenacaointerna::OrdenacaoParcial<int>::quicksortParcial(v.data(), n, 3);
  saida << "first 3:";
  for (int i = 1; i <= 3; ++i)
    saida << ' ' << v[i]->toString();
  saida << '\n';

  // The heap takes the tasks over and deletes those it still holds.
  cap4_ordenacaointerna::FPHeapMin heap(8);
  // release() empties each unique_ptr, so no task is deleted twice.
  for (auto& t : tarefas)
    heap.insere(t.release());
  heap.diminuiChave(heap.obtemQuantidade(), 0);
  // The removed item leaves the heap's ownership, so this unique_ptr must delete it.
  std::unique_ptr<cap4::Item<int>> primeira(heap.retiraMin());
  saida << "next: " << primeira->toString() << '\n' << "heap: ";
  heap.imprime(saida);
  return saida.str();
}
