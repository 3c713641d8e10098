// ordenaParcial and selecionaNesimo side by side with the standard library, Boost's pdqsort and
// Highway's VQSort (each where the build found it), on int, double, std::uint64_t and std::string
// keys of the named shapes. ordenaParcial runs twice: with std::less<> (the vectorized path for
// arithmetic keys in a build with Highway) and with a lambda (the generic path).
// Names: op/<contender>/<type>/<shape>/n:<n>/k:<k> and sel/<contender>/<type>/<shape>/n:<n>/k:<k>.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "bench/Bancada.h"
#include "ordenacaointerna/partialsort/OrdenaParcial.h"
#include "tests/support/FormasDeEntrada.h"

#ifdef ORDENACAOINTERNA_BENCH_BOOST
#include <boost/sort/pdqsort/pdqsort.hpp>
#endif
#ifdef ORDENACAOINTERNA_BENCH_VQSORT
#include "hwy/contrib/sort/vqsort.h"
#endif

namespace bancada {

namespace {

namespace op = cap4_ordenacaointerna;
using teste::Forma;

template <class T>
T deChave(int chave) {
  if constexpr (std::is_same<T, std::string>::value) {
    char texto[16];
    std::snprintf(texto, sizeof texto, "%010d", chave);
    return texto;
  } else if constexpr (std::is_same<T, std::uint64_t>::value) {
    return static_cast<std::uint64_t>(chave) * 0x9E3779B97F4A7C15ull >> 1 |
           static_cast<std::uint64_t>(chave) << 33;
  } else {
    return static_cast<T>(chave);
  }
}

// The input of the last benchmark, kept while the next ones use the same type, shape and n.
template <class T>
const std::vector<T>& entrada(Forma forma, int n) {
  static std::vector<T> chaves;
  static Forma ultimaForma;
  static int ultimoN = -1;
  if (ultimoN != n || ultimaForma != forma) {
    chaves.clear();
    for (int chave : teste::geraChaves(forma, n, 20261222))
      chaves.push_back(deChave<T>(chave));
    ultimaForma = forma;
    ultimoN = n;
  }
  return chaves;
}

template <class T>
bool menorLambda(const T& a, const T& b) {
  return a < b;
}

// One contender: what it does to v with k, and where it takes part.
template <class T>
struct Concorrente {
  const char* nome;
  void (*chama)(std::vector<T>& v, int k);
  bool soTudo;     // at k = n only (full sorts)
  bool seleciona;  // a selection of v[k]: runs for k < n
};

template <class T>
std::vector<Concorrente<T>> concorrentes() {
  std::vector<Concorrente<T>> c = {
      {"ordenaParcial<less>",
       [](std::vector<T>& v, int k) { op::ordenaParcial(v.begin(), v.begin() + k, v.end()); },
       false, false},
      {"ordenaParcial<lambda>",
       [](std::vector<T>& v, int k) {
         op::ordenaParcial(v.begin(), v.begin() + k, v.end(),
                           [](const T& a, const T& b) { return menorLambda(a, b); });
       },
       false, false},
      {"std::partial_sort",
       [](std::vector<T>& v, int k) { std::partial_sort(v.begin(), v.begin() + k, v.end()); },
       false, false},
      {"std::nth_element+sort",
       [](std::vector<T>& v, int k) {
         if (k < static_cast<int>(v.size()))
           std::nth_element(v.begin(), v.begin() + k - 1, v.end());
         std::sort(v.begin(), v.begin() + k);
       },
       false, false},
      {"std::sort", [](std::vector<T>& v, int) { std::sort(v.begin(), v.end()); }, true, false},
#ifdef ORDENACAOINTERNA_BENCH_BOOST
      {"pdqsort", [](std::vector<T>& v, int) { boost::sort::pdqsort(v.begin(), v.end()); }, true,
       false},
#endif
      {"selecionaNesimo<less>",
       [](std::vector<T>& v, int k) { op::selecionaNesimo(v.begin(), v.begin() + k, v.end()); },
       false, true},
      {"selecionaNesimo<lambda>",
       [](std::vector<T>& v, int k) {
         op::selecionaNesimo(v.begin(), v.begin() + k, v.end(),
                             [](const T& a, const T& b) { return menorLambda(a, b); });
       },
       false, true},
      {"std::nth_element",
       [](std::vector<T>& v, int k) { std::nth_element(v.begin(), v.begin() + k, v.end()); }, false,
       true},
  };
#ifdef ORDENACAOINTERNA_BENCH_VQSORT
  if constexpr (!std::is_same<T, std::string>::value) {
    c.push_back({"vqsort",
                 [](std::vector<T>& v, int) {
                   static const hwy::Sorter ordenador;
                   ordenador(v.data(), v.size(), hwy::SortAscending());
                 },
                 true, false});
  }
#endif
  return c;
}

template <class T>
void registra(const char* tipo) {
  const Forma formas[] = {Forma::aleatoria,      Forma::poucasChaves, Forma::crescente,
                          Forma::decrescente,    Forma::tubos,        Forma::serra,
                          Forma::matadorMediana3};
  const std::vector<int> tamanhos =
      configuracao().fumaca ? std::vector<int>{1000} : std::vector<int>{1000000, 10000000};
  static const std::vector<Concorrente<T>> todos = concorrentes<T>();
  for (int n : tamanhos)
    for (Forma forma : formas)
      for (int k : {1, 10, 100, 1000, n / 100, n / 10, n / 2, n}) {
        if (k < 1 || k > n) continue;
        for (const Concorrente<T>& c : todos) {
          if ((c.soTudo && k != n) || (c.seleciona && k == n)) continue;
          const std::string nome = std::string(c.seleciona ? "sel/" : "op/") + c.nome + "/" + tipo +
                                   "/" + teste::nomeDa(forma) + "/n:" + std::to_string(n) +
                                   "/k:" + std::to_string(k);
          ajusta(benchmark::RegisterBenchmark(
              nome.c_str(), [&c, forma, n, k](benchmark::State& estado) {
                const std::vector<T>& chaves = entrada<T>(forma, n);
                std::vector<T> trabalho(chaves);
                cronometra(
                    estado, [&] { std::copy(chaves.begin(), chaves.end(), trabalho.begin()); },
                    [&] { c.chama(trabalho, k); });
              }));
        }
      }
}

}  // namespace

void registraOrdenaParcial() {
  registra<int>("int");
  registra<double>("double");
  registra<std::uint64_t>("uint64");
  registra<std::string>("string");
}

}  // namespace bancada
