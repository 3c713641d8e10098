// The six partial sorts on plain ranges, where no virtual call hides what the algorithms cost,
// against std::partial_sort and std::nth_element + std::sort on the same vectors with the same
// comparison: int, double, std::string (20 characters, past the short-string buffer) and
// std::pair<int, int>, on random keys and on the shapes that defeat the middle pivot. Each
// result carries the comparisons per item, counted in an untimed pass with a counting order.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/Bancada.h"
#include "bench/Entradas.h"
#include "ordenacaointerna/partialsort/MetodosParciais.h"

namespace bancada {

namespace {

namespace oi = cap4_ordenacaointerna;

// The element of each type made from an int key, in the same order as the keys.
template <typename T>
T elementoDe(int chave);
template <>
int elementoDe<int>(int chave) {
  return chave;
}
template <>
double elementoDe<double>(int chave) {
  return chave + 0.25;
}
template <>
std::string elementoDe<std::string>(int chave) {
  char texto[32];
  std::snprintf(texto, sizeof texto, "chave-%014d", chave);
  return texto;
}
template <>
std::pair<int, int> elementoDe<std::pair<int, int>>(int chave) {
  return {chave >> 3, chave & 7};
}

template <typename T>
const char* nomeDoTipo();
template <>
const char* nomeDoTipo<int>() {
  return "int";
}
template <>
const char* nomeDoTipo<double>() {
  return "double";
}
template <>
const char* nomeDoTipo<std::string>() {
  return "string";
}
template <>
const char* nomeDoTipo<std::pair<int, int>>() {
  return "pair";
}

// Counts the calls of std::less<> made through it, for the untimed pass.
struct MenorContado {
  std::uint64_t* chamadas;
  template <typename A, typename B>
  bool operator()(const A& a, const B& b) const {
    ++*chamadas;
    return a < b;
  }
};

// A contender: a name, whether it is O(nk) on every input, and how to run it on a vector.
template <typename T>
struct Competidor {
  std::string nome;
  bool quadratico;
  std::function<void(std::vector<T>&, std::ptrdiff_t, MenorContado*)> ordena;
};

// The six methods of the library's table, then the standard library's two ways. With a null
// counter the comparison is std::less<>, as a caller would write it.
template <typename T>
std::vector<Competidor<T>> competidores() {
  std::vector<Competidor<T>> lista;
  oi::paraCadaMetodoParcial([&lista](auto metodo) {
    using Metodo = decltype(metodo);
    lista.push_back({Metodo::descricao.nome, Metodo::descricao.quadratico,
                     [](std::vector<T>& v, std::ptrdiff_t k, MenorContado* contado) {
                       if (contado != nullptr)
                         Metodo::faixa(v.begin(), v.end(), k, *contado);
                       else
                         Metodo::faixa(v.begin(), v.end(), k, std::less<>());
                     }});
  });
  lista.push_back(
      {"std::partial_sort", false, [](std::vector<T>& v, std::ptrdiff_t k, MenorContado* contado) {
         if (contado != nullptr)
           std::partial_sort(v.begin(), v.begin() + k, v.end(), *contado);
         else
           std::partial_sort(v.begin(), v.begin() + k, v.end(), std::less<>());
       }});
  lista.push_back({"std::nth_element+sort", false,
                   [](std::vector<T>& v, std::ptrdiff_t k, MenorContado* contado) {
                     const auto meio = v.begin() + k;
                     if (contado != nullptr) {
                       if (meio != v.end())
                         std::nth_element(v.begin(), meio - 1, v.end(), *contado);
                       std::sort(v.begin(), meio, *contado);
                     } else {
                       if (meio != v.end())
                         std::nth_element(v.begin(), meio - 1, v.end(), std::less<>());
                       std::sort(v.begin(), meio, std::less<>());
                     }
                   }});
  return lista;
}

// The O(nk) methods run only where n k stays below this, so that the suite ends in reasonable
// time.
constexpr double maiorTrabalhoQuadratico = 1e8;

// An input: a named shape, or the keys the adversary fixes while quicksortParcial orders the
// whole array on items (the same keys for every k, type and contender).
struct Entrada {
  Forma forma;
  bool adversaria;
  const char* nome() const { return adversaria ? "adversary" : nomeDa(forma); }
  std::vector<int> chaves(int n) const {
    constexpr std::uint32_t semente = 20261222;
    if (!adversaria) return geraChaves(forma, n, semente);
    return teste::chavesAdversarias(
        n, [n](cap4::Item<int>** v) { oi::OrdenacaoParcial<int>::quicksortParcial(v, n, n); });
  }
};

template <typename T>
void mede(benchmark::State& estado, const Competidor<T>& c, const std::vector<int>& chaves,
          std::ptrdiff_t k) {
  std::vector<T> original(chaves.size());
  std::transform(chaves.begin(), chaves.end(), original.begin(), &elementoDe<T>);
  std::vector<T> trabalho = original;
  cronometra(
      estado, [&] { std::copy(original.begin(), original.end(), trabalho.begin()); },
      [&] { c.ordena(trabalho, k, nullptr); });
  std::uint64_t chamadas = 0;
  MenorContado contado{&chamadas};
  trabalho = original;
  c.ordena(trabalho, k, &contado);
  estado.counters["cmp_per_item"] =
      static_cast<double>(chamadas) / static_cast<double>(chaves.size());
}

std::vector<std::ptrdiff_t> valoresDeK(int n) {
  std::vector<std::ptrdiff_t> ks;
  for (std::ptrdiff_t k : {10, 1000, n / 100, n / 10, n / 2, n})
    if (k >= 1 && k <= n && std::find(ks.begin(), ks.end(), k) == ks.end()) ks.push_back(k);
  return ks;
}

template <typename T>
void registraTipo(const std::vector<Entrada>& entradas, int n) {
  static const std::vector<Competidor<T>> lista = competidores<T>();
  for (const Entrada& entrada : entradas) {
    auto chaves = std::make_shared<const std::vector<int>>(entrada.chaves(n));
    for (std::ptrdiff_t k : valoresDeK(n))
      for (const Competidor<T>& c : lista) {
        if (c.quadratico &&
            static_cast<double>(n) * static_cast<double>(k) > maiorTrabalhoQuadratico)
          continue;
        const std::string nome = std::string("range/") + nomeDoTipo<T>() + "/" + c.nome + "/" +
                                 entrada.nome() + "/n:" + std::to_string(n) +
                                 "/k:" + std::to_string(k);
        ajusta(benchmark::RegisterBenchmark(
            nome.c_str(), [&c, chaves, k](benchmark::State& e) { mede(e, c, *chaves, k); }));
      }
  }
}

}  // namespace

void registraOrdenacoesEmFaixas() {
  const std::vector<Entrada> entradas = {
      {Forma::aleatoria, false},       {Forma::crescente, false},      {Forma::decrescente, false},
      {Forma::poucasChaves, false},    {Forma::tubos, false},          {Forma::serra, false},
      {Forma::matadorMediana3, false}, {Forma::metadeOrdenada, false}, {Forma::aleatoria, true},
  };
  // One size: the ranges' table is at the largest n (1000 in smoke mode).
  const int n = configuracao().tamanhos().back();
  registraTipo<int>(entradas, n);
  registraTipo<double>(entradas, n);
  registraTipo<std::string>(entradas, n);
  registraTipo<std::pair<int, int>>(entradas, n);
}

}  // namespace bancada
