// The parallel ordenaParcial and selecionaNesimo against the standard's parallel algorithms (on
// oneTBB), libstdc++'s parallel mode (on OpenMP) and this library's sequential calls, on n keys of
// a type and a shape, for each k and thread count asked; one CSV line a measurement, on standard
// output: the median and the fastest of the repetitions, each on a fresh copy of the input.
//
// The thread count is set through each engine (tbb::global_control for oneTBB, omp_set_num_threads
// for OpenMP) and written in every line; 0 means all the machine's cores.
//
//   ordenacaointerna_bench_paralelo --n 100000000 --tipos uint64 --formas aleatoria
//       --ks 10,n/100,n/10,n/2,n --threads 1,2,4,8,0 --repeticoes 5 [--concorrentes a,b,...]
#include <omp.h>
#include <tbb/global_control.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <execution>
#include <functional>
#include <parallel/algorithm>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ordenacaointerna/partialsort/OrdenaParcialParalelo.h"

namespace {

namespace op = cap4_ordenacaointerna;

// A record ordered by one field.
struct Registro {
  std::uint64_t chave;
  // The rest of a record, moved with it and never read: what makes it a record and not a key.
  // cppcheck-suppress unusedStructMember
  std::uint32_t id;
  // cppcheck-suppress unusedStructMember
  float peso;
};
struct PorChave {
  bool operator()(const Registro& a, const Registro& b) const { return a.chave < b.chave; }
};

// The key of position i of n in a shape, from a random word r.
std::uint64_t chaveDa(const std::string& forma, std::uint64_t i, std::uint64_t n, std::uint64_t r) {
  if (forma == "aleatoria") return r;
  if (forma == "crescente") return i;
  if (forma == "decrescente") return n - i;
  if (forma == "poucasChaves") return r % 16;
  if (forma == "tubos") return i < n / 2 ? i : n - i;
  std::fprintf(stderr, "unknown shape %s\n", forma.c_str());
  std::exit(2);
}

template <class T>
T elementoDe(std::uint64_t chave, std::uint64_t i) {
  if constexpr (std::is_same<T, Registro>::value) {
    return {chave, static_cast<std::uint32_t>(i), 1.0f};
  } else if constexpr (std::is_same<T, std::string>::value) {
    return std::to_string(chave);
  } else if constexpr (std::is_same<T, std::int32_t>::value) {
    return static_cast<std::int32_t>(chave >> 32 ? static_cast<std::uint32_t>(chave >> 33) : chave);
  } else {
    return static_cast<T>(chave);
  }
}

template <class T>
std::vector<T> entrada(const std::string& forma, long long n) {
  std::vector<T> v(static_cast<std::size_t>(n));
  std::mt19937_64 gerador(2026);
  for (long long i = 0; i < n; ++i)
    v[i] = elementoDe<T>(chaveDa(forma, i, n, gerador()), i);
  return v;
}

// The calls measured, each over the whole vector for the k smallest (an ordenaParcial's
// contract) or the rank k - 1 (a selection's).
template <class T, class Menor>
struct Concorrente {
  const char* nome;
  void (*roda)(std::vector<T>&, long long, Menor);
};

template <class T, class Menor>
std::vector<Concorrente<T, Menor>> concorrentes() {
  using V = std::vector<T>;
  using C = Concorrente<T, Menor>;
  return {
      C{"ordenaParcial_par",
        [](V& v, long long k, Menor m) {
          op::ordenaParcial(std::execution::par, v.begin(), v.begin() + k, v.end(), m);
        }},
      C{"ordenaParcial_seq",
        [](V& v, long long k, Menor m) {
          op::ordenaParcial(v.begin(), v.begin() + k, v.end(), m);
        }},
      C{"std_partial_sort_par",
        [](V& v, long long k, Menor m) {
          std::partial_sort(std::execution::par, v.begin(), v.begin() + k, v.end(), m);
        }},
      C{"std_nth_element_sort_par",
        [](V& v, long long k, Menor m) {
          std::nth_element(std::execution::par, v.begin(), v.begin() + (k - 1), v.end(), m);
          std::sort(std::execution::par, v.begin(), v.begin() + (k - 1), m);
        }},
      C{"std_sort_par",
        [](V& v, long long, Menor m) { std::sort(std::execution::par, v.begin(), v.end(), m); }},
      C{"gnu_partial_sort",
        [](V& v, long long k, Menor m) {
          __gnu_parallel::partial_sort(v.begin(), v.begin() + k, v.end(), m);
        }},
      C{"gnu_nth_element_sort",
        [](V& v, long long k, Menor m) {
          __gnu_parallel::nth_element(v.begin(), v.begin() + (k - 1), v.end(), m);
          __gnu_parallel::sort(v.begin(), v.begin() + (k - 1), m);
        }},
      C{"gnu_sort", [](V& v, long long, Menor m) { __gnu_parallel::sort(v.begin(), v.end(), m); }},
      C{"selecionaNesimo_par",
        [](V& v, long long k, Menor m) {
          op::selecionaNesimo(std::execution::par, v.begin(), v.begin() + (k - 1), v.end(), m);
        }},
      C{"selecionaNesimo_seq",
        [](V& v, long long k, Menor m) {
          op::selecionaNesimo(v.begin(), v.begin() + (k - 1), v.end(), m);
        }},
      C{"std_nth_element_par",
        [](V& v, long long k, Menor m) {
          std::nth_element(std::execution::par, v.begin(), v.begin() + (k - 1), v.end(), m);
        }},
      C{"gnu_nth_element",
        [](V& v, long long k, Menor m) {
          __gnu_parallel::nth_element(v.begin(), v.begin() + (k - 1), v.end(), m);
        }},
  };
}

std::vector<std::string> lista(const std::string& texto) {
  std::vector<std::string> itens;
  std::stringstream s(texto);
  for (std::string item; std::getline(s, item, ',');)
    itens.push_back(item);
  return itens;
}

long long kDe(const std::string& texto, long long n) {
  if (texto == "n") return n;
  if (texto.rfind("n/", 0) == 0) return std::max(1LL, n / std::atoll(texto.c_str() + 2));
  return std::atoll(texto.c_str());
}

struct Pedido {
  long long n = 10000000;
  std::vector<std::string> tipos{"uint64"}, formas{"aleatoria"},
      ks{"10", "n/100", "n/10", "n/2", "n"};
  std::vector<int> threads{0};
  std::vector<std::string> nomes;  // empty: all
  int repeticoes = 3;
};

template <class T, class Menor>
void mede(const Pedido& pedido, const char* tipo) {
  for (const std::string& forma : pedido.formas) {
    const std::vector<T> base = entrada<T>(forma, pedido.n);
    std::vector<T> trabalho;
    for (int threads : pedido.threads) {
      const int t = threads > 0 ? threads : static_cast<int>(std::thread::hardware_concurrency());
      tbb::global_control controle(tbb::global_control::max_allowed_parallelism,
                                   static_cast<std::size_t>(t));
      omp_set_num_threads(t);
      // The engines start their threads on their first parallel call, which is not to be timed.
      {
        std::vector<T> aquece(base.begin(), base.begin() + std::min<long long>(pedido.n, 1 << 20));
        op::ordenaParcial(std::execution::par, aquece.begin(), aquece.end(), aquece.end(), Menor());
        std::sort(std::execution::par, aquece.begin(), aquece.end(), Menor());
        __gnu_parallel::sort(aquece.begin(), aquece.end(), Menor());
      }
      for (const std::string& textoK : pedido.ks) {
        const long long k = kDe(textoK, pedido.n);
        for (const auto& c : concorrentes<T, Menor>()) {
          if (!pedido.nomes.empty() &&
              std::find(pedido.nomes.begin(), pedido.nomes.end(), c.nome) == pedido.nomes.end())
            continue;
          std::vector<double> tempos;
          for (int r = 0; r < pedido.repeticoes; ++r) {
            trabalho = base;
            const auto inicio = std::chrono::steady_clock::now();
            c.roda(trabalho, k, Menor());
            tempos.push_back(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());
          }
          std::sort(tempos.begin(), tempos.end());
          std::printf("%lld,%s,%s,%s,%lld,%d,%s,%.6f,%.6f,%d\n", pedido.n, tipo, forma.c_str(),
                      textoK.c_str(), k, t, c.nome, tempos[tempos.size() / 2], tempos[0],
                      pedido.repeticoes);
          std::fflush(stdout);
        }
      }
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  Pedido pedido;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string opcao = argv[i], valor = argv[i + 1];
    if (opcao == "--n") {
      pedido.n = std::atoll(valor.c_str());
    } else if (opcao == "--tipos") {
      pedido.tipos = lista(valor);
    } else if (opcao == "--formas") {
      pedido.formas = lista(valor);
    } else if (opcao == "--ks") {
      pedido.ks = lista(valor);
    } else if (opcao == "--threads") {
      pedido.threads.clear();
      for (const std::string& t : lista(valor))
        pedido.threads.push_back(std::atoi(t.c_str()));
    } else if (opcao == "--concorrentes") {
      pedido.nomes = lista(valor);
    } else if (opcao == "--repeticoes") {
      pedido.repeticoes = std::max(1, std::atoi(valor.c_str()));
    } else {
      std::fprintf(stderr, "unknown option %s\n", opcao.c_str());
      return 2;
    }
  }
  std::printf("n,tipo,forma,k_pedido,k,threads,concorrente,mediana_s,minimo_s,repeticoes\n");
  for (const std::string& tipo : pedido.tipos) {
    if (tipo == "int32") {
      mede<std::int32_t, std::less<>>(pedido, "int32");
    } else if (tipo == "uint64") {
      mede<std::uint64_t, std::less<>>(pedido, "uint64");
    } else if (tipo == "double") {
      mede<double, std::less<>>(pedido, "double");
    } else if (tipo == "registro") {
      mede<Registro, PorChave>(pedido, "registro");
    } else if (tipo == "string") {
      mede<std::string, std::less<>>(pedido, "string");
    } else {
      std::fprintf(stderr, "unknown type %s\n", tipo.c_str());
      return 2;
    }
  }
  return 0;
}
