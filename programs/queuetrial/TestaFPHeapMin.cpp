#include "programs/queuetrial/TestaFPHeapMin.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

#include "ordenacaointerna/heap/FPHeapMin.h"
#include "ordenacaointerna/items/MeuItem.h"
#include "programs/LeInteiro.h"
#include "programs/SaidaPadrao.h"

namespace cap4 {

using cap4_ordenacaointerna::FPHeapMin;

namespace {

constexpr int capacidadeDoHeap = 20;
// The trial lowers the key of slot 6, so fewer items leave that slot empty.
constexpr int menorContagem = 6;

// An option starts with '-' and reads as no number: "-7" stays a count, to be refused as one.
bool ehOpcao(const char* argumento) {
  return argumento[0] == '-' && !(argumento[1] >= '0' && argumento[1] <= '9');
}

// Everything the help text says after the usage line; the man page says the same.
constexpr const char* textoDaAjuda =
    R"(Le da entrada padrao tantas chaves inteiras quanto o numero de elementos,
carrega-as num heap de minimo de capacidade 20 e escreve o heap como foi
carregado, depois de construido, depois de a chave da posicao 6 baixar para 5,
depois de inserida uma chave 6, o minimo, e o heap depois de retirado o minimo.
Um heap cheio e relatado com a mensagem do proprio heap.

Argumento: o numero de elementos, um inteiro de 6 a 20.
Sem argumento ou com mais de um, escreve so a linha de uso.

Entrada: as chaves, inteiros separados por espacos ou quebras de linha.

Opcoes:
  -h, --help
      escreve o texto de ajuda e termina

Status de saida:
  0  o teste rodou (um heap cheio incluido), ou a linha de uso ou o texto
     de ajuda foi escrito
  1  numero de elementos invalido, chave invalida ou faltando, ou opcao
     desconhecida; uma linha "Erro: " diz qual
)";

// The usage line, which the help text begins with.
void escreveUso(const char* nome, std::ostream& saida) {
  saida << "Uso: " << nome << " <numero de elementos>\n";
}

}  // namespace

void TestaFPHeapMin::help(const char* nome) {
  escreveUso(nome, std::cout);
  std::exit(terminaSaidaPadrao(0));
}

void TestaFPHeapMin::ajuda(const char* nome, std::ostream& saida) {
  escreveUso(nome, saida);
  saida << textoDaAjuda << std::flush;
}

void TestaFPHeapMin::main(int argc, char** argv) {
  const char* nome = argc > 0 && argv[0] != nullptr ? argv[0] : "queuetrial";
  if (argc != 2) help(nome);
  const int status = terminaSaidaPadrao(executa(argv[1], std::cin, std::cout, nome));
  if (status != 0) std::exit(status);
}

int TestaFPHeapMin::executa(const char* argumento, std::istream& entrada, std::ostream& saida,
                            const char* nome) {
  if (ehOpcao(argumento)) {
    if (std::strcmp(argumento, "-h") == 0 || std::strcmp(argumento, "--help") == 0) {
      ajuda(nome, saida);
      return 0;
    }
    saida << "Erro: opcao desconhecida: " << argumento << std::endl;
    return 1;
  }
  FPHeapMin heap(capacidadeDoHeap);
  int n = 0;
  if (!leInteiro(argumento, n) || n < menorContagem || n > capacidadeDoHeap) {
    saida << "Erro: numero de elementos deve estar entre " << menorContagem << " e "
          << capacidadeDoHeap << std::endl;
    return 1;
  }

  // Slots 1..n alias the items that the heap owns from `copia` on.
  std::vector<Item<int>*> v(static_cast<std::size_t>(n) + 1, nullptr);
  try {
    for (int p = 1; p <= n; ++p) {
      // Blanks are skipped first, so that the end of the input is told from a bad key.
      entrada >> std::ws;
      const bool acabou = entrada.eof();
      int chave = 0;
      if (acabou || !(entrada >> chave)) {
        if (acabou)
          saida << "Erro: faltam chaves: lidas " << p - 1 << " de " << n << std::endl;
        else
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
    static_cast<void>(novo.release());  // the heap's now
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
