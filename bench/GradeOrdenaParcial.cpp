// ordenaParcial's benchmark grid: ordenaParcial and selecionaNesimo beside every peer that accepts
// the same call (bench/GradeOrdenaParcial.h), over n, k, shapes, key types and both orders, in
// one process, built at the optimisation level ORDENACAOINTERNA_GRADE_OTIMIZACAO names (the suite
// builds it at -O2 and at -O3: bench/grade_ordenaparcial.sh runs both and the report).
//
// How it times: the contenders of one type, shape and n (every k, every row, ours and the peers)
// form a group, and each repetition runs all of them once, in an order shuffled anew, so every
// median of the group comes from the same stretch of time. Each run restores the input, untimed,
// then times the call. At n <= loteAte a run is a batch of instances of the shape, each from its
// own seed, timed together and divided by their number; above, one instance. Every repetition
// draws its instances anew (all contenders of the repetition taking the same ones), so that no
// branch predictor learns an input it has seen: on the same five inputs of 10^4 int32 keys of
// period 16, repeated, pdqsort took 11.5 to 19 us, on inputs drawn anew 51 to 59, ours 24 to 41
// either way. The first repetition checks every contender's result against a sort. The time is
// the median of the repetitions.
//
// Sampling: from n = podaDesde a peer is left out where, at the largest n measured before, it was
// more than razaoDePoda times the best peer accepting the same call for the same type, shape,
// order and class of k (its ratio written in its place, so the report names it). Our calls are
// never left out. The full grid (no --n, --tipos or --formas) runs every type and shape up to
// n = 10^6, and at 10^7 every shape of int32 and double and the random and ascending keys of
// the other types (random alone for strings, whose 10^7 sorts take seconds each): every
// dimension at every n but the 10^7 cross product, which would take a day.
//
//   ordenaparcial_grade_O3 [--smoke] [--n=100,1000] [--tipos=int32,double] [--formas=random]
//                          [--concorrentes=SUBSTRING,...] [--repeticoes=R] [--saida=FILE.json]
//                          [--sem-avx512]
//
// The JSON has Google Benchmark's shape (each entry one median, in microseconds), which
// bench/informe_ordenaparcial.py reads; --smoke runs n = 1000 and a few shapes once.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "bench/GradeOrdenaParcial.h"

#ifdef ORDENACAOINTERNA_BENCH_VQSORT
#include "hwy/targets.h"
#endif

#ifndef ORDENACAOINTERNA_GRADE_OTIMIZACAO
#define ORDENACAOINTERNA_GRADE_OTIMIZACAO "?"
#endif

namespace grade {
namespace {

// Elements a timed batch holds at small n: enough for runs of some 50 us or more, little enough
// to stay in the 1 MiB L2 for 8-byte keys.
constexpr std::int64_t elementosPorLote = 50000;
// The largest n timed in batches.
constexpr std::int64_t loteAte = 1000;
// From this n on, peers far behind at the n before are left out.
constexpr std::int64_t podaDesde = 1000000;
// How far behind the best a peer must have been to be left out.
constexpr double razaoDePoda = 2.0;

// Repetitions by n: more where a run is short and noise weighs more.
int repeticoesPara(std::int64_t n) {
  if (n <= 10000) return 11;
  if (n <= 100000) return 7;
  if (n <= 1000000) return 5;
  return 3;
}

struct Opcoes {
  bool fumaca = false;
  std::vector<std::int64_t> tamanhos = {100, 1000, 10000, 100000, 1000000, 10000000};
  std::set<std::string> tipos, formas;
  std::vector<std::string> concorrentes;  // substrings of the names to run; all when empty
  int repeticoes = 0;                     // 0: repeticoesPara(n)
  std::string saida;
};

std::vector<std::string> partes(const std::string& lista) {
  std::vector<std::string> p;
  std::stringstream s(lista);
  for (std::string item; std::getline(s, item, ',');)
    if (!item.empty()) p.push_back(item);
  return p;
}

// One measured entry: a contender at one k.
struct Medida {
  std::string nome;  // op/<contender>/<type>/<shape>/n:<n>/k:<k>, or sel/...
  std::string classe;
  // cppcheck-suppress unusedStructMember ; read where peers are left out (razaoDoPar)
  std::string chaveDaPoda;  // type/shape/class/contender
  // cppcheck-suppress unusedStructMember ; read by the class of the best peer
  std::string linha;  // "<less>" or "<lambda>"
  Chamada chamada = Chamada::parcial;
  bool nosso = false;
  std::vector<double> tempos;
  double razaoAnterior = 0;  // for a peer left out
  std::int64_t lote = 1;
};

std::vector<Medida> resultados;
std::map<std::string, double> razaoDoPar;  // chaveDaPoda -> ratio to the best at the last n
volatile std::uint64_t sumidouro = 0;      // keeps the calls' results alive

double mediana(std::vector<double> x) {
  std::sort(x.begin(), x.end());
  return x.size() % 2 ? x[x.size() / 2] : (x[x.size() / 2 - 1] + x[x.size() / 2]) / 2;
}

template <class T>
void rodaGrupo(const Opcoes& opcoes, FormaDaGrade forma, std::int64_t n) {
  const auto inicioDoGrupo = std::chrono::steady_clock::now();
  const std::string tipo = Tipo<T>::nome, nomeDaForma = teste::nomeDa(forma);
  const std::int64_t lote = n <= loteAte ? std::max<std::int64_t>(1, elementosPorLote / n) : 1;
  std::vector<Entrada<T>> entradas;
  std::vector<std::vector<T>> ordenadas;
  // Instance b of repetition r: the same for every contender of the group, new at every
  // repetition.
  auto semente = [n](std::int64_t b, int r) {
    return static_cast<std::uint32_t>(20261222 + 7919 * b + n +
                                      104729 * static_cast<std::int64_t>(r));
  };
  for (std::int64_t b = 0; b < lote; ++b) {
    entradas.push_back(faz<T>(forma, n, semente(b, 0)));
    ordenadas.push_back(entradas.back().chaves);
    std::sort(ordenadas.back().begin(), ordenadas.back().end(), Tipo<T>::lambda());
  }
  std::vector<std::vector<T>> trabalho;
  trabalho.reserve(entradas.size());
  for (const Entrada<T>& e : entradas)
    trabalho.push_back(e.chaves);

  struct Instancia {
    const Concorrente<T>* c;
    std::int64_t k;
    std::size_t medida;
  };
  static const std::vector<Concorrente<T>> todos = concorrentes<T>();
  std::vector<Instancia> instancias;
  const std::size_t primeira = resultados.size();
  for (const Concorrente<T>& c : todos) {
    if (!opcoes.concorrentes.empty() &&
        std::none_of(opcoes.concorrentes.begin(), opcoes.concorrentes.end(),
                     [&c](const std::string& s) { return c.nome.find(s) != std::string::npos; }))
      continue;
    std::vector<ValorDeK> ks = valoresDeK(n);
    if (c.chamada == Chamada::inteira) ks = {{n, "n"}};
    for (const ValorDeK& k : ks) {
      Medida m;
      m.nome = c.chamada == Chamada::selecao ? "sel/" : "op/";
      m.nome.append(c.nome).append("/").append(tipo).append("/").append(nomeDaForma);
      m.nome.append("/n:").append(std::to_string(n)).append("/k:").append(std::to_string(k.k));
      m.classe = k.classe;
      m.chaveDaPoda = tipo;
      m.chaveDaPoda.append("/").append(nomeDaForma).append("/").append(k.classe).append("/");
      m.chaveDaPoda.append(c.nome);
      m.lote = lote;
      m.linha = c.nome.find("<less>") != std::string::npos ? "<less>" : "<lambda>";
      m.chamada = c.chamada;
      m.nosso = c.nosso;
      const auto anterior = razaoDoPar.find(m.chaveDaPoda);
      if (!c.nosso && c.chamada != Chamada::inteira && n >= podaDesde &&
          anterior != razaoDoPar.end() && anterior->second > razaoDePoda) {
        m.razaoAnterior = anterior->second;
        resultados.push_back(m);
        continue;
      }
      instancias.push_back({&c, k.k, resultados.size()});
      resultados.push_back(m);
    }
  }
  const int repeticoes = opcoes.fumaca           ? 1
                         : opcoes.repeticoes > 0 ? opcoes.repeticoes
                                                 : repeticoesPara(n);
  std::mt19937 embaralha(static_cast<std::uint32_t>(n) ^ 0x5EED);
  for (int r = 0; r < repeticoes; ++r) {
    if (r > 0) {
      for (std::int64_t b = 0; b < lote; ++b)
        entradas[static_cast<std::size_t>(b)] = faz<T>(forma, n, semente(b, r));
    }
    std::shuffle(instancias.begin(), instancias.end(), embaralha);
    for (const Instancia& inst : instancias) {
      for (std::int64_t b = 0; b < lote; ++b)
        std::copy(entradas[b].chaves.begin(), entradas[b].chaves.end(), trabalho[b].begin());
      const auto inicio = std::chrono::steady_clock::now();
      for (std::int64_t b = 0; b < lote; ++b)
        inst.c->chama(trabalho[b].data(), n, inst.k);
      const auto fim = std::chrono::steady_clock::now();
      resultados[inst.medida].tempos.push_back(
          std::chrono::duration<double, std::micro>(fim - inicio).count() /
          static_cast<double>(lote));
      sumidouro = sumidouro + static_cast<std::uint64_t>(trabalho[0].size());
      if (r > 0) continue;
      for (std::int64_t b = 0; b < lote; ++b) {
        const std::string falha =
            confere(inst.c->chamada, ordenadas[b], trabalho[b].data(), n, inst.k);
        if (!falha.empty()) {
          std::fprintf(stderr, "%s: %s (instance %lld)\n", resultados[inst.medida].nome.c_str(),
                       falha.c_str(), static_cast<long long>(b));
          std::exit(1);
        }
      }
    }
  }
  // Each peer's ratio to the best peer that accepts its call, for the next n's sampling: a whole
  // sort accepts every call of its row, a partial sort both calls of its k, a selection its own.
  std::map<std::string, double> melhor;  // row/call/class -> the best peer's median
  auto chaveDoMelhor = [](const Medida& m, bool selecao, const std::string& classe) {
    return m.linha + (selecao ? "/sel/" : "/op/") + classe;
  };
  for (std::size_t i = primeira; i < resultados.size(); ++i) {
    const Medida& m = resultados[i];
    if (m.tempos.empty() || m.nosso) continue;
    const double t = mediana(m.tempos);
    for (const ValorDeK& k : valoresDeK(n)) {
      if (m.chamada != Chamada::inteira && k.classe != m.classe) continue;
      for (bool selecao : {false, true}) {
        if (m.chamada == Chamada::selecao && !selecao) continue;
        double& b = melhor.try_emplace(chaveDoMelhor(m, selecao, k.classe), t).first->second;
        b = std::min(b, t);
      }
    }
  }
  for (std::size_t i = primeira; i < resultados.size(); ++i) {
    const Medida& m = resultados[i];
    if (m.tempos.empty() || m.nosso) continue;
    const auto b = melhor.find(chaveDoMelhor(m, m.chamada == Chamada::selecao, m.classe));
    if (b != melhor.end() && b->second > 0)
      razaoDoPar[m.chaveDaPoda] = mediana(m.tempos) / b->second;
  }
  std::fprintf(
      stderr, "%s %s n=%lld: %zu runs a repetition, %d repetitions, %.1f s\n", tipo.c_str(),
      nomeDaForma.c_str(), static_cast<long long>(n), instancias.size(), repeticoes,
      std::chrono::duration<double>(std::chrono::steady_clock::now() - inicioDoGrupo).count());
}

// Whether the full grid runs this type and shape at n (see the head).
bool noPlano(const std::string& tipo, FormaDaGrade forma, std::int64_t n) {
  if (n < 10000000) return true;
  if (tipo == "int32" || tipo == "double") return true;
  if (tipo == "string") return forma == FormaDaGrade::aleatoria;
  return forma == FormaDaGrade::aleatoria || forma == FormaDaGrade::crescente;
}

template <class T>
void rodaTipo(const Opcoes& opcoes, std::int64_t n) {
  if (!opcoes.tipos.empty() && !opcoes.tipos.count(Tipo<T>::nome)) return;
  const bool completo = opcoes.tipos.empty() && opcoes.formas.empty() && !opcoes.fumaca;
  for (FormaDaGrade forma : teste::formasDaGrade) {
    const std::string nome = teste::nomeDa(forma);
    if (!opcoes.formas.empty() && !opcoes.formas.count(nome)) continue;
    if (completo && !noPlano(Tipo<T>::nome, forma, n)) continue;
    if (teste::periodoDa(forma) >= n) continue;  // in order at this n
    rodaGrupo<T>(opcoes, forma, n);
  }
}

std::string escapa(const std::string& s) {
  std::string r;
  for (char c : s)
    r += c == '"' || c == '\\' ? std::string("\\") + c : std::string(1, c);
  return r;
}

void escreve(const Opcoes& opcoes, std::ostream& saida) {
  const std::time_t agora = std::time(nullptr);
  char data[32];
  std::strftime(data, sizeof data, "%Y-%m-%d %H:%M", std::localtime(&agora));
  std::string alvo = "none";
#ifdef ORDENACAOINTERNA_BENCH_VQSORT
  const std::int64_t alvos = hwy::SupportedTargets() & HWY_TARGETS;
  alvo = hwy::TargetName(alvos & -alvos);
#endif
  saida << "{\n  "
        << R"("context": {"date": ")" << data << R"(", "otimizacao": ")"
        << ORDENACAOINTERNA_GRADE_OTIMIZACAO << R"(", "compilador": ")" << escapa(__VERSION__)
        << R"(", "highway": ")" << alvo << R"(", "smoke": )" << (opcoes.fumaca ? "true" : "false")
        << "},\n  "
        << R"("benchmarks": [)";
  bool primeiro = true;
  for (const Medida& m : resultados) {
    saida << (primeiro ? "\n" : ",\n") << R"(    {"name": ")" << escapa(m.nome)
          << R"(", "run_name": ")" << escapa(m.nome) << R"(", "classe_k": ")" << m.classe
          << R"(", "lote": )" << m.lote;
    primeiro = false;
    if (m.tempos.empty()) {
      saida << R"(, "podado": true, "razao_anterior": )" << m.razaoAnterior << "}";
      continue;
    }
    saida << R"(, "run_type": "aggregate", "aggregate_name": "median", "real_time": )"
          << mediana(m.tempos) << R"(, "time_unit": "us", "repeticoes": [)";
    for (std::size_t i = 0; i < m.tempos.size(); ++i)
      saida << (i ? ", " : "") << m.tempos[i];
    saida << "]}";
  }
  saida << "\n  ]\n}\n";
}

}  // namespace
}  // namespace grade

int main(int argc, char** argv) {
  grade::Opcoes opcoes;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto valor = [&a](const char* prefixo) -> const char* {
      const std::string p = prefixo;
      return a.rfind(p, 0) == 0 ? a.c_str() + p.size() : nullptr;
    };
    if (a == "--smoke") {
      opcoes.fumaca = true;
    } else if (const char* v = valor("--n=")) {
      opcoes.tamanhos.clear();
      for (const std::string& s : grade::partes(v))
        opcoes.tamanhos.push_back(std::stoll(s));
    } else if (const char* v = valor("--tipos=")) {
      for (const std::string& s : grade::partes(v))
        opcoes.tipos.insert(s);
    } else if (const char* v = valor("--formas=")) {
      for (const std::string& s : grade::partes(v))
        opcoes.formas.insert(s);
    } else if (const char* v = valor("--concorrentes=")) {
      opcoes.concorrentes = grade::partes(v);
    } else if (const char* v = valor("--repeticoes=")) {
      opcoes.repeticoes = std::atoi(v);
    } else if (a == "--sem-avx512") {
#ifdef ORDENACAOINTERNA_BENCH_VQSORT
      hwy::DisableTargets(HWY_AVX3 | HWY_AVX3_DL);  // the next best target, AVX2, everywhere
#endif
    } else if (const char* v = valor("--saida=")) {
      opcoes.saida = v;
    } else {
      std::fprintf(stderr, "unknown argument: %s\n", argv[i]);
      return 2;
    }
  }
  if (opcoes.fumaca) {
    opcoes.tamanhos = {1000};
    if (opcoes.formas.empty()) opcoes.formas = {"random", "ascending", "two_values"};
  }
  for (std::int64_t n : opcoes.tamanhos) {
    grade::rodaTipo<std::int32_t>(opcoes, n);
    grade::rodaTipo<std::uint32_t>(opcoes, n);
    grade::rodaTipo<std::int64_t>(opcoes, n);
    grade::rodaTipo<float>(opcoes, n);
    grade::rodaTipo<double>(opcoes, n);
    grade::rodaTipo<grade::Registro>(opcoes, n);
    grade::rodaTipo<std::string>(opcoes, n);
    grade::rodaTipo<const std::int32_t*>(opcoes, n);
  }
  if (opcoes.saida.empty()) {
    grade::escreve(opcoes, std::cout);
  } else {
    std::ofstream arquivo(opcoes.saida);
    grade::escreve(opcoes, arquivo);
  }
  return 0;
}
