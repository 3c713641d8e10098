#include "programs/queuetrial/TestaFPHeapMin.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

#include "heap/FPHeapMin.h"
#include "items/MeuItem.h"

namespace cap4 {

using cap4_ordenacaointerna::FPHeapMin;

namespace {

constexpr int capacidadeDoHeap = 20;
// The trial lowers the key of slot 6, so fewer items leave that slot empty.
constexpr int menorContagem = 6;

// The whole text must be one decimal int, with nothing before or after it.
bool leContagem(const char* texto, int& contagem) {
  const char* fim = texto + std::strlen(texto);
  const auto [ptr, erro] = std::from_chars(texto, fim, contagem);
  return erro == std::errc() && ptr == fim && ptr != texto;
}

}  // namespace

void TestaFPHeapMin::help(const char* nome) {
  std::cout << "Uso: " << nome << " <numero de elementos>" << std::endl;
  std::exit(0);
}

void TestaFPHeapMin::main(int argc, char** argv) {
  if (argc != 2) help(argc > 0 && argv[0] != nullptr ? argv[0] : "queuetrial");
  const int status = executa(argv[1], std::cin, std::cout);
  if (status != 0) std::exit(status);
}

int TestaFPHeapMin::executa(const char* contagem, std::istream& entrada, std::ostream& saida) {
  FPHeapMin heap(capacidadeDoHeap);
  int n = 0;
  if (!leContagem(contagem, n) || n < menorContagem || n > capacidadeDoHeap) {
    saida << "Erro: numero de elementos deve estar entre " << menorContagem << " e "
          << capacidadeDoHeap << std::endl;
    return 1;
  }

  // Slots 1..n alias the items that the heap owns from `copia` on.
  std::vector<Item<int>*> v(static_cast<std::size_t>(n) + 1, nullptr);
  try {
    for (int p = 1; p <= n; ++p) {
      int chave = 0;
      if (!(entrada >> chave)) {
        saida << "Erro: chave invalida na posicao " << p << std::endl;
        for (int q = 1; q < p; ++q)
          delete v[q];
        return 1;
      }
      v[p] = new MeuItem(chave);
    }
    heap.copia(v.data(), n);
    saida << "Desordenado: ";
    heap.imprime(saida);

    saida << "Constroi   : ";
    heap.constroi();
    heap.imprime(saida);

    saida << "Diminui chave posicao i=6 para 5: ";
    heap.diminuiChave(6, 5);
    heap.imprime(saida);

    // Deleted here unless the heap accepts it.
    std::unique_ptr<Item<int>> novo(new MeuItem(6));
    saida << "Insere " + novo->toString() + ": ";
    heap.insere(novo.get());
    novo.release();
    heap.imprime(saida);

    saida << "Min:" + heap.min()->toString() << std::endl;

    std::unique_ptr<Item<int>> retirado(heap.retiraMin());
    saida << "Retira " + retirado->toString() + ": ";
    heap.imprime(saida);
  } catch (const std::logic_error& erro) {
    saida << erro.what() << std::endl;
  }
  return 0;
}

}  // namespace cap4
