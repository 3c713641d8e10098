// ordenaParcial and selecionaNesimo in the Google Benchmark suite: the contenders, types, shapes
// and k of the grid (bench/GradeOrdenaParcial.h), each contender a benchmark of its own, on a few
// shapes and sizes: the suite's smoke run keeps them working (and feeds the report script in CI),
// and a filter picks one case to study. The measurements of docs/benchmarks.md come from the grid's
// own program (bench/grade_ordenaparcial.sh), which times every contender of a case in one
// shuffled round after another.
// Names: op/<contender>/<type>/<shape>/n:<n>/k:<k> and sel/<contender>/<type>/<shape>/n:<n>/k:<k>.
#include <cstdint>
#include <string>
#include <vector>

#include "bench/Bancada.h"
#include "bench/GradeOrdenaParcial.h"

namespace bancada {

namespace {

using grade::Chamada;
using grade::FormaDaGrade;

template <class T>
void registra() {
  const std::vector<FormaDaGrade> formas = {FormaDaGrade::aleatoria, FormaDaGrade::crescente,
                                            FormaDaGrade::doisValores};
  const std::vector<std::int64_t> tamanhos = configuracao().fumaca
                                                 ? std::vector<std::int64_t>{1000}
                                                 : std::vector<std::int64_t>{1000, 1000000};
  static const std::vector<grade::Concorrente<T>> todos = grade::concorrentes<T>();
  for (std::int64_t n : tamanhos)
    for (FormaDaGrade forma : formas)
      for (const grade::Concorrente<T>& c : todos) {
        std::vector<grade::ValorDeK> ks = grade::valoresDeK(n);
        if (c.chamada == Chamada::inteira) ks = {{n, "n"}};
        for (const grade::ValorDeK& k : ks) {
          const std::string nome = std::string(c.chamada == Chamada::selecao ? "sel/" : "op/") +
                                   c.nome + "/" + grade::Tipo<T>::nome + "/" +
                                   teste::nomeDa(forma) + "/n:" + std::to_string(n) +
                                   "/k:" + std::to_string(k.k);
          ajusta(benchmark::RegisterBenchmark(nome.c_str(), [&c, forma, n,
                                                             k](benchmark::State& estado) {
            const grade::Entrada<T> entrada = grade::faz<T>(forma, n, 20261222);
            std::vector<T> trabalho(entrada.chaves);
            cronometra(
                estado,
                [&] { std::copy(entrada.chaves.begin(), entrada.chaves.end(), trabalho.begin()); },
                [&] { c.chama(trabalho.data(), n, k.k); });
          }));
        }
      }
}

}  // namespace

void registraOrdenaParcial() {
  registra<std::int32_t>();
  registra<std::uint32_t>();
  registra<std::int64_t>();
  registra<float>();
  registra<double>();
  registra<grade::Registro>();
  registra<std::string>();
  registra<const std::int32_t*>();
}

}  // namespace bancada
