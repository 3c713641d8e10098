// The benchmark suite: the six partial sorts on items and on plain ranges, the heap, and
// ordenaParcial and selecionaNesimo, side by side with the standard library and others. `--smoke`
// runs every benchmark once on small inputs, to check that the suite works.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "bench/Bancada.h"
#include "ordenacaointerna/partialsort/MetodosParciais.h"

int main(int argc, char** argv) {
  std::vector<char*> argumentos;
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--smoke") == 0) {
      bancada::configuracao().fumaca = true;
    } else {
      argumentos.push_back(argv[i]);
    }
  }
  // The report takes the six methods, in the table's order, from the results themselves.
  std::string metodos;
  for (const auto& m : cap4_ordenacaointerna::metodosParciais)
    metodos += (metodos.empty() ? "" : ",") + std::string(m.nome);
  benchmark::AddCustomContext("metodos_parciais", metodos);
  int quantos = static_cast<int>(argumentos.size());
  bancada::registraOrdenacoes();
  bancada::registraOrdenacoesEmFaixas();
  bancada::registraHeap();
  bancada::registraFPHeap();
  bancada::registraOrdenaParcial();
  benchmark::Initialize(&quantos, argumentos.data());
  if (benchmark::ReportUnrecognizedArguments(quantos, argumentos.data())) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
