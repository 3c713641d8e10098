/// @file
/// TestaRastro: the driver of `sorttrace`, which runs one method on traced items and writes the
/// trace as JSON, or as one self-contained HTML page that plays it.
///
/// A run takes a method (one of the six partial sorts, `todos` for all six on the same input, or
/// `heap` for the heap operations of `queuetrial`), k (not for `heap`), and the keys, given one
/// argument each or as `--semente S N`: keys 1..N shuffled by PermutacaoRandomica with its clock
/// held at second S, as `sorttrial --semente S` does. The method runs on ItemRastreado items, so
/// it leaves the array and makes the comparisons it makes on plain MeuItem items, and with an
/// ObservadorDoRastro, which it tells every question, every move and the structure of its run.
///
/// The heap session loads the keys with `copia` into a heap of capacity N + 1, then calls
/// `constroi`, `diminuiChave(6, 5)`, `insere` of an item of key 6, `min` and `retiraMin`, each
/// marked in the trace, so it needs at least 6 keys.
///
/// Output goes to standard output, or with `-o ARQUIVO` to that file, which is written only once
/// the whole trace is made. Bad input gets one "Erro: " line on standard output, exit status 1,
/// and no file: an unknown method or option, k outside 1..n, a key or seed that is not a whole
/// int, no keys, or more items than the page shows (maximoDeItens). `-h` or `--help` before any
/// bad argument writes the help text and nothing else.
///
/// The reading of the arguments and the traces (`responde`, in TestaRastro.cpp) need nothing of
/// the page, so that the page's WebAssembly (NoNavegador.cpp) is built from them; writing the
/// page and the files (TestaRastroSaida.cpp) is the native program's part.
#ifndef ORDENACAOINTERNA_PROGRAMS_SORTTRACE_TESTARASTRO_H
#define ORDENACAOINTERNA_PROGRAMS_SORTTRACE_TESTARASTRO_H

#include <cstdint>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "ordenacaointerna/items/Item.h"
#include "programs/sorttrace/Rastro.h"

namespace cap4 {

class TestaRastro {
 public:
  TestaRastro() = delete;

  /// The most items a trace may hold: the page draws one bar and one tree node for each, and a
  /// trace of a quadratic method grows as n times k.
  static constexpr int maximoDeItens = 200;
  /// The fewest keys of the heap session, which lowers the key of slot 6.
  static constexpr int menorHeap = 6;

  /// A partial sort by name, whether its result lies at the end of the array, and its item path
  /// with the recorder's observer.
  struct Metodo {
    const char* nome;
    bool resultadoNoFim;
    void (*executa)(Item<int>** v, int n, int k, ObservadorDoRastro& observador);
  };
  /// The six partial sorts, in the order of the library's table, which `todos` shows.
  static const std::vector<Metodo>& metodos();
  /// The partial sort called `nome`, or null.
  static const Metodo* metodoChamado(const std::string& nome);

  /// One recorded run: what ran, on which keys, and its events.
  struct Execucao {
    std::string metodo;           ///< a partial sort's name, or "heap"
    int k = 0;                    ///< 0 for the heap session
    bool resultadoNoFim = false;  ///< the result in v[n-k+1..n], as heapsortParcial leaves it
    std::vector<int> chaves;
    std::unique_ptr<Rastro> rastro;
  };
  /// Runs `metodo` over items with `chaves` in slots 1..n, recording every event.
  static Execucao rastreia(const Metodo& metodo, const std::vector<int>& chaves, int k);
  /// Runs the heap operations of queuetrial over `chaves` (at least menorHeap of them).
  static Execucao rastreiaHeap(const std::vector<int>& chaves);

  /// Writes the traces as one JSON document; `semente` is written when not null.
  static void escreveJson(const std::vector<Execucao>& execucoes, const std::uint32_t* semente,
                          std::ostream& saida);
  /// Writes the page with the JSON document inside it.
  static void escreveHtml(const std::string& json, std::ostream& saida);

  /// What a list of arguments asks for, once read and, for a document, run.
  struct Resposta {
    enum class Tipo {
      uso,        ///< no arguments: the usage lines
      ajuda,      ///< -h or --help: the help text
      documento,  ///< the traces' JSON document, in `texto`
      erro,       ///< bad input: `texto` says what, without "Erro: "
    };
    Tipo tipo = Tipo::erro;
    std::string texto;
    bool html = false;    ///< documento: written as the page
    std::string arquivo;  ///< documento: the file to write, or empty for the output
  };
  /// Reads `argumentos` (without the program name) and, when they ask for a document, runs the
  /// traces and makes their JSON. Writes nothing and touches no file.
  static Resposta responde(const std::vector<std::string>& argumentos);
  /// The usage lines written when no argument is given, the methods named from metodos().
  static std::string uso();
  /// The help text, its usage line naming the program `nome`.
  static std::string ajuda(const std::string& nome);

  /// The whole program; ends the process with the status executa returns.
  static void main(int argc, char** argv);
  /// The program for the arguments given (without the program name, which `nome` is), writing
  /// messages and, when no file is named, the trace to `saida`. Returns the exit status: 0, or 1
  /// after bad input.
  static int executa(const std::vector<std::string>& argumentos, std::ostream& saida,
                     const std::string& nome = "sorttrace");
};

}  // namespace cap4

#endif
