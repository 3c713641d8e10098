/*
 * Runs one trial: the options are read first, the shuffle is seeded if asked, the items are made
 * and shuffled, and k is read before the methods run in turn. main wraps executaPrograma, which
 * hands the streams to rodaUmTeste and on to executa. Bad input comes back as a returned status,
 * so the items are deleted before the process exits. Two arrays of pointers share the same items:
 * the master keeps the shuffled order, and the working one is refilled from it after each method.
 * Slots count from 1.
 */
#include "programs/sorttrial/TestaOrdenacaoParcial.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>

#include "ordenacaointerna/items/MeuItem.h"
#include "ordenacaointerna/partialsort/MetodosParciais.h"
#include "ordenacaointerna/permutation/PermutacaoRandomica.h"
#include "programs/LeInteiro.h"
#include "programs/SaidaPadrao.h"

namespace cap4 {

const std::vector<TestaOrdenacaoParcial::Turno>& TestaOrdenacaoParcial::turnos() {
  // Built once, on the first call, and sorted by numero because the table's own order need not be
  // that of the run. std::sort is not stable, so the numbers must differ for the order to be
  // fixed.
  static const std::vector<Turno> seis = [] {
    const auto& metodos = cap4_ordenacaointerna::metodosParciais;
    std::vector<Turno> pelaOrdem;
    pelaOrdem.reserve(metodos.size());
    std::transform(metodos.begin(), metodos.end(), std::back_inserter(pelaOrdem),
                   [](const auto& m) {
                     return Turno{m.rotulo, m.itens,
                                  m.resultado == cap4_ordenacaointerna::Resultado::noFim, m.turno};
                   });
    std::sort(pelaOrdem.begin(), pelaOrdem.end(),
              [](const Turno& a, const Turno& b) { return a.numero < b.numero; });
    return pelaOrdem;
  }();
  return seis;
}

namespace {

// Everything the help text says after the usage line; the man page says the same.
constexpr const char* textoDaAjuda =
    R"(Embaralha 20 itens de chaves 1 a 20, le k da entrada padrao e roda os seis
metodos de ordenacao parcial, cada um sobre uma copia do vetor embaralhado.
Escreve o vetor embaralhado e, para cada metodo, "OK: " ou "ERRO: " (se as
posicoes 1 a k ficaram em ordem crescente) seguido do vetor inteiro; o
heapsort parcial deixa o resultado no fim do vetor e sai sem veredito.

Entrada: um inteiro k de 1 a 20; o resto da entrada nao e lido.

Opcoes:
  --semente S, --semente=S
      embaralha a partir da semente S, um inteiro de 0 a 4294967295, em vez
      do relogio: a mesma semente da o mesmo embaralhamento e as mesmas linhas
  -h, --help
      escreve o texto de ajuda e termina
Argumentos que nao comecam com '-' sao ignorados.

Status de saida:
  0  o teste rodou, ou o texto de ajuda foi escrito
  1  k invalido ou opcao invalida; uma linha "Erro: " diz qual
)";

// semente counts only when comSemente is true: 0 is a valid seed, so it cannot stand for none
// given.
struct Opcoes {
  bool ajuda = false;
  bool comSemente = false;
  std::uint32_t semente = 0;
};

// Reads argv[1..argc-1] from left to right, up to a help option or the first bad one, whose
// "Erro: " line it writes; returns whether the options were good.
bool leOpcoes(int argc, char** argv, Opcoes& opcoes, std::ostream& saida) {
  const std::string comIgual = "--semente=";
  for (int a = 1; a < argc; ++a) {
    const std::string argumento = argv[a];
    if (argumento.empty() || argumento[0] != '-') continue;  // not an option: ignored
    if (argumento == "-h" || argumento == "--help") {
      opcoes.ajuda = true;
      return true;
    }
    const char* valor = nullptr;
    if (argumento == "--semente") {
      // Takes the next argument whatever it looks like, so in `--semente -h` the `-h` is the value
      // and not a request for help. With nothing after it, valor stays null and is refused below.
      if (a + 1 < argc) valor = argv[++a];
    } else if (argumento.compare(0, comIgual.size(), comIgual) == 0) {
      // The prefix has 10 characters, so `--semente=7` leaves "7".
      valor = argv[a] + comIgual.size();
    } else {
      saida << "Erro: opcao desconhecida: " << argumento << std::endl;
      return false;
    }
    if (valor == nullptr || !leInteiro(valor, opcoes.semente)) {
      saida << "Erro: --semente deve ser um inteiro entre 0 e 4294967295" << std::endl;
      return false;
    }
    opcoes.comSemente = true;
  }
  return true;
}

// The items live in this frame alone, so that none is left reachable when the process exits.
int rodaUmTeste(std::istream& entrada, std::ostream& saida) {
  constexpr int n = TestaOrdenacaoParcial::itensDoTeste;
  Item<int>* mestre[n + 1] = {};
  for (int i = 1; i <= n; ++i)
    mestre[i] = new MeuItem(i);
  PermutacaoRandomica::permut(mestre, n);
  const int status = TestaOrdenacaoParcial::executa(mestre, entrada, saida);
  // Reached after a refused k too, since executa returns its status instead of exiting.
  for (int i = 1; i <= n; ++i)
    delete mestre[i];
  return status;
}

}  // namespace

void TestaOrdenacaoParcial::main(int argc, char** argv) {
  const int status = terminaSaidaPadrao(executaPrograma(argc, argv, std::cin, std::cout));
  if (status != 0) std::exit(status);
}

int TestaOrdenacaoParcial::executaPrograma(int argc, char** argv, std::istream& entrada,
                                           std::ostream& saida) {
  Opcoes opcoes;
  if (!leOpcoes(argc, argv, opcoes, saida)) return 1;
  if (opcoes.ajuda) {
    ajuda(argc > 0 && argv[0] != nullptr ? argv[0] : "sorttrial", saida);
    return 0;
  }
  // Must come before rodaUmTeste, which does the shuffle.
  if (opcoes.comSemente) PermutacaoRandomica::usaSemente(opcoes.semente);
  return rodaUmTeste(entrada, saida);
}

void TestaOrdenacaoParcial::ajuda(const char* nome, std::ostream& saida) {
  saida << "Uso: " << nome << " [--semente S]\n" << textoDaAjuda << std::flush;
}

void TestaOrdenacaoParcial::imprime(Item<int>** v, int n, std::ostream& saida) {
  for (int i = 1; i <= n; ++i)
    saida << v[i]->toString() << ' ';
  saida << std::endl;
}

void TestaOrdenacaoParcial::copia(Item<int>** origem, Item<int>** destino, int n) {
  for (int i = 1; i <= n; ++i)
    destino[i] = origem[i];
}

void TestaOrdenacaoParcial::testa(Item<int>** v, int n, int k, std::ostream& saida) {
  bool emOrdem = true;
  // With k = 1 the loop does not run and the verdict is OK. For keys 1 3 2 and k = 3, i = 2
  // passes, then i = 3 compares 2 with 3 and ends the loop.
  for (int i = 2; i <= k && emOrdem; ++i)  // v[1..i-1] is in ascending order
    emOrdem = v[i]->compara(v[i - 1]) >= 0;
  saida << (emOrdem ? "OK: " : "ERRO: ");
  imprime(v, n, saida);
}

int TestaOrdenacaoParcial::executa(Item<int>** mestre, std::istream& entrada, std::ostream& saida,
                                   const std::vector<Turno>& turnos) {
  // Owns nothing: the methods reorder (and insercaoParcial overwrites) only these pointers.
  constexpr int n = itensDoTeste;
  Item<int>* trabalho[n + 1] = {};
  copia(mestre, trabalho, n);
  saida << "Desordenado : ";
  imprime(mestre, n, saida);

  saida << "Valor de k = " << std::flush;
  int k = 0;
  // A failed read is tested first; "7abc" is read as 7 and the rest stays in the stream.
  if (!(entrada >> k) || k < 1 || k > n) {
    saida << "Erro: k deve ser um inteiro entre 1 e " << n << std::endl;
    return 1;
  }

  for (const Turno& turno : turnos) {
    saida << turno.rotulo << std::endl;
    turno.metodo(trabalho, n, k);
    // With k = 5 such a result fills slots 16 to 20, which testa, looking at slots 1 to k, would
    // not judge.
    if (turno.resultadoNoFim) {
      saida << "A parte ordenada esta no final do vetor:" << std::endl;
      imprime(trabalho, n, saida);
    } else {
      testa(trabalho, n, k, saida);
    }
    // Undoes the turn's changes, so the next method starts from the same shuffled order.
    copia(mestre, trabalho, n);
  }
  return 0;
}

}  // namespace cap4
