// A session of operations on an FPHeap, checked against a reference after every step: a sorted
// multiset of the keys held, and the key each handle names (none once its element has left).
// After each step the heap's invariant holds, its size and least key are the reference's, and
// exactly the handles whose elements are in the reference are `contem`; each call returns what
// the reference says. The steps come from a table (written as text) or from bytes; the same
// runner serves the heap tests and the fuzz target. Returns the first fault found, or an empty
// text.
#ifndef ORDENACAOINTERNA_TESTS_SUPPORT_SESSAOFPHEAP_H
#define ORDENACAOINTERNA_TESTS_SUPPORT_SESSAOFPHEAP_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "ordenacaointerna/heap/FPHeap.h"

namespace teste {

enum class OperacaoFPHeap {
  insere,        // insere(valor)
  retiraMin,     // retiraMin()
  diminuiChave,  // diminuiChave(handle alca, valor), valor not after the handle's key
  alteraChave,   // alteraChave(handle alca, valor)
  remove,        // remove(handle alca)
  copia,         // go on with a copy made by the copy constructor (move-only elements: nothing)
  atribui,       // go on with a heap of other elements that the heap is copy-assigned to
  move,          // go on with a heap move-constructed from this one, which must be left empty
  reserva,       // reserva(valor)
};

struct PassoFPHeap {
  OperacaoFPHeap operacao;
  std::size_t alca = 0;  // the handles are numbered as given: the built ones, then each insere
  int valor = 0;
};

// Steps written as text, separated by blanks: "+5" insere 5, "-" retiraMin, "d3=1"
// diminuiChave(handle 3, 1), "a3=9" alteraChave(handle 3, 9), "x3" remove(handle 3), "c" copia,
// "=" atribui, "m" move, "r100" reserva(100).
inline std::vector<PassoFPHeap> lePassos(const std::string& texto) {
  std::vector<PassoFPHeap> passos;
  std::istringstream entrada(texto);
  for (std::string t; entrada >> t;) {
    auto numero = [&](std::size_t de) { return std::atoi(t.c_str() + de); };
    auto alca = [&] { return static_cast<std::size_t>(numero(1)); };
    auto depoisDoIgual = [&] { return numero(t.find('=') + 1); };
    switch (t[0]) {
      case '+':
        passos.push_back({OperacaoFPHeap::insere, 0, numero(1)});
        break;
      case '-':
        passos.push_back({OperacaoFPHeap::retiraMin});
        break;
      case 'd':
        passos.push_back({OperacaoFPHeap::diminuiChave, alca(), depoisDoIgual()});
        break;
      case 'a':
        passos.push_back({OperacaoFPHeap::alteraChave, alca(), depoisDoIgual()});
        break;
      case 'x':
        passos.push_back({OperacaoFPHeap::remove, alca()});
        break;
      case 'c':
        passos.push_back({OperacaoFPHeap::copia});
        break;
      case '=':
        passos.push_back({OperacaoFPHeap::atribui});
        break;
      case 'm':
        passos.push_back({OperacaoFPHeap::move});
        break;
      case 'r':
        passos.push_back({OperacaoFPHeap::reserva, 0, numero(1)});
        break;
      default:
        passos.push_back({OperacaoFPHeap::reserva, 0, -1});  // reported by the runner
    }
  }
  return passos;
}

// The kinds of heap the sessions run on: the element type, its order, and how an element is made
// from an int key and read back. `Ordem` orders the keys as `Heap`'s order orders the elements;
// `daTabela` turns a key of a table, written least first, into one that means the same to `Ordem`.

// ints, least first.
template <int A>
struct HeapDeInteiros {
  using Heap = cap4_ordenacaointerna::FPHeap<int, std::less<>, A>;
  using Ordem = std::less<>;
  static std::string nome() { return "IntsArity" + std::to_string(A); }
  static int daTabela(int chave) { return chave; }
  static int faz(int chave) { return chave; }
  static int chave(int x) { return x; }
  static bool integro(int) { return true; }
};

// ints, greatest first: a max-heap through the order alone.
struct HeapMaximo {
  using Heap = cap4_ordenacaointerna::FPHeap<int, std::greater<>>;
  using Ordem = std::greater<>;
  static std::string nome() { return "IntsGreatestFirst"; }
  static int daTabela(int chave) { return -chave; }
  static int faz(int chave) { return chave; }
  static int chave(int x) { return x; }
  static bool integro(int) { return true; }
};

// Move-only elements, ordered by what they point to.
struct MenorApontado {
  bool operator()(const std::unique_ptr<int>& a, const std::unique_ptr<int>& b) const {
    return *a < *b;
  }
};
struct HeapDeUnicos {
  using Heap = cap4_ordenacaointerna::FPHeap<std::unique_ptr<int>, MenorApontado>;
  using Ordem = std::less<>;
  static std::string nome() { return "MoveOnly"; }
  static int daTabela(int chave) { return chave; }
  static std::unique_ptr<int> faz(int chave) { return std::make_unique<int>(chave); }
  static int chave(const std::unique_ptr<int>& x) { return *x; }
  static bool integro(const std::unique_ptr<int>& x) { return x != nullptr; }
};

// Elements that own memory apart from their key, so that a lost or doubled move shows (and leaks
// or double frees under the sanitizers).
struct Rotulado {
  int chave;
  std::string rotulo;  // the key in decimal, long enough to live on the free store
};
struct MenorRotulado {
  bool operator()(const Rotulado& a, const Rotulado& b) const { return a.chave < b.chave; }
};
struct HeapDeRotulados {
  using Heap = cap4_ordenacaointerna::FPHeap<Rotulado, MenorRotulado>;
  using Ordem = std::less<>;
  static std::string nome() { return "OwningMemory"; }
  static int daTabela(int chave) { return chave; }
  static std::string rotuloDe(int chave) { return "rotulo de " + std::to_string(chave) + "......"; }
  static Rotulado faz(int chave) { return {chave, rotuloDe(chave)}; }
  static int chave(const Rotulado& x) { return x.chave; }
  static bool integro(const Rotulado& x) { return x.rotulo == rotuloDe(x.chave); }
};

// Every kind above: the tests run each behaviour on all of them, and so does the fuzz target.
template <class... Tipos>
struct ListaDeTipos {};
using TiposDeFPHeap = ListaDeTipos<HeapDeInteiros<2>, HeapDeInteiros<3>, HeapDeInteiros<4>,
                                   HeapMaximo, HeapDeUnicos, HeapDeRotulados>;

// The session itself: a heap built from `construidos`, then the steps `proximo` gives, one at a
// time, until it gives none. `proximo` is called with the key each handle names (none once its
// element has left), so that it can pick valid steps.
template <class Tipo, class Fonte>
std::string conduzSessaoFPHeap(const std::vector<int>& construidos, Fonte proximo) {
  using Heap = typename Tipo::Heap;
  using Alca = typename Heap::Alca;
  std::vector<decltype(Tipo::faz(0))> elementos;
  elementos.reserve(construidos.size());
  std::transform(construidos.begin(), construidos.end(), std::back_inserter(elementos),
                 [](int chave) { return Tipo::faz(chave); });
  auto heap = std::make_unique<Heap>(std::make_move_iterator(elementos.begin()),
                                     std::make_move_iterator(elementos.end()));
  std::multiset<int, typename Tipo::Ordem> referencia(construidos.begin(), construidos.end());
  std::vector<Alca> alcas;
  std::vector<std::optional<int>> chaves;  // by handle: the key it names, none once left
  for (std::size_t i = 0; i < construidos.size(); ++i) {
    alcas.push_back(heap->alcaDoConstruido(i));
    chaves.emplace_back(construidos[i]);
  }

  auto verifica = [&](const Heap& h) -> std::string {
    if (!h.verificaInvariante()) return "invariant broken";
    if (h.tamanho() != referencia.size() || h.vazia() != referencia.empty()) return "wrong size";
    if (!h.vazia() && Tipo::chave(h.min()) != *referencia.begin()) return "min is not the least";
    if (!h.vazia() && !Tipo::integro(h.min())) return "min's element damaged";
    for (std::size_t a = 0; a < alcas.size(); ++a)
      if (h.contem(alcas[a]) != chaves[a].has_value())
        return "contem wrong for handle " + std::to_string(a);
    if (h.contem(Alca())) return "a default handle names an element";
    return "";
  };
  auto tiraDaReferencia = [&](int chave) { referencia.erase(referencia.find(chave)); };
  auto alcaViva = [&](const PassoFPHeap& p) {
    return p.alca < alcas.size() && chaves[p.alca].has_value();
  };

  std::string falha = verifica(*heap);
  for (std::size_t passo = 0; falha.empty(); ++passo) {
    const std::optional<PassoFPHeap> proximoPasso = proximo(chaves);
    if (!proximoPasso) break;
    const PassoFPHeap& p = *proximoPasso;
    switch (p.operacao) {
      case OperacaoFPHeap::insere: {
        const Alca a = heap->insere(Tipo::faz(p.valor));
        for (std::size_t b = 0; b < alcas.size(); ++b)
          if (chaves[b] && alcas[b] == a) falha = "insere gave a live handle again";
        alcas.push_back(a);
        chaves.emplace_back(p.valor);
        referencia.insert(p.valor);
        break;
      }
      case OperacaoFPHeap::retiraMin: {
        if (referencia.empty()) {
          falha = "table error: retiraMin on an empty heap";
          break;
        }
        const auto x = heap->retiraMin();
        const int chave = Tipo::chave(x);
        if (!Tipo::integro(x)) falha = "retiraMin gave a damaged element";
        if (chave != *referencia.begin()) falha = "retiraMin did not give the least";
        tiraDaReferencia(chave);
        // Exactly one handle, of that key, has left.
        int sairam = 0;
        for (std::size_t b = 0; b < alcas.size(); ++b)
          if (chaves[b] && !heap->contem(alcas[b])) {
            if (*chaves[b] != chave) falha = "retiraMin took out another element's handle";
            chaves[b].reset();
            ++sairam;
          }
        if (sairam != 1) falha = "retiraMin ended " + std::to_string(sairam) + " handles";
        break;
      }
      case OperacaoFPHeap::diminuiChave:
      case OperacaoFPHeap::alteraChave: {
        if (!alcaViva(p)) {
          falha = "table error: the handle names no element";
          break;
        }
        const int antiga = *chaves[p.alca];
        if (p.operacao == OperacaoFPHeap::diminuiChave) {
          if (typename Tipo::Ordem()(antiga, p.valor)) {
            falha = "table error: diminuiChave with a key that comes after";
            break;
          }
          heap->diminuiChave(alcas[p.alca], Tipo::faz(p.valor));
        } else {
          heap->alteraChave(alcas[p.alca], Tipo::faz(p.valor));
        }
        tiraDaReferencia(antiga);
        referencia.insert(p.valor);
        chaves[p.alca] = p.valor;
        break;
      }
      case OperacaoFPHeap::remove: {
        if (!alcaViva(p)) {
          falha = "table error: the handle names no element";
          break;
        }
        const auto x = heap->remove(alcas[p.alca]);
        if (!Tipo::integro(x)) falha = "remove gave a damaged element";
        if (Tipo::chave(x) != *chaves[p.alca]) falha = "remove gave another element";
        tiraDaReferencia(*chaves[p.alca]);
        chaves[p.alca].reset();
        break;
      }
      case OperacaoFPHeap::copia:
      case OperacaoFPHeap::atribui:
        if constexpr (std::is_copy_constructible<decltype(Tipo::faz(0))>::value) {
          std::unique_ptr<Heap> outro;
          if (p.operacao == OperacaoFPHeap::copia) {
            outro = std::make_unique<Heap>(*heap);
          } else {
            outro = std::make_unique<Heap>();
            for (int i = 0; i < 5; ++i)
              outro->insere(Tipo::faz(i));
            *outro = *heap;
          }
          falha = verifica(*heap);
          if (!falha.empty()) falha.insert(0, "the copied heap changed: ");
          heap = std::move(outro);
        }
        break;
      case OperacaoFPHeap::move: {
        auto outro = std::make_unique<Heap>(std::move(*heap));
        if (!heap->vazia() || !heap->verificaInvariante()) falha = "moved-from heap not empty";
        for (const Alca& a : alcas)
          if (heap->contem(a)) falha = "moved-from heap still names an element";
        heap = std::move(outro);
        break;
      }
      case OperacaoFPHeap::reserva:
        if (p.valor < 0) {
          falha = "table error: unknown step";
          break;
        }
        heap->reserva(static_cast<std::size_t>(p.valor));
        break;
    }
    if (falha.empty()) falha = verifica(*heap);
    if (!falha.empty()) falha += " at step " + std::to_string(passo);
  }
  return falha;
}

// A session from a table: the heap built from `construidos`, then `passos` (see lePassos), the
// keys read through Tipo::daTabela.
template <class Tipo>
std::string executaSessaoFPHeap(std::vector<int> construidos, const std::string& passos) {
  std::vector<PassoFPHeap> lidos = lePassos(passos);
  for (int& chave : construidos)
    chave = Tipo::daTabela(chave);
  for (PassoFPHeap& p : lidos)
    if (p.operacao != OperacaoFPHeap::reserva) p.valor = Tipo::daTabela(p.valor);
  std::size_t i = 0;
  return conduzSessaoFPHeap<Tipo>(
      construidos, [&](const std::vector<std::optional<int>>&) -> std::optional<PassoFPHeap> {
        if (i == lidos.size()) return std::nullopt;
        return lidos[i++];
      });
}

// A session from bytes: the first gives the number of built elements (0..15), followed by their
// keys; then each step is one byte for the operation and the bytes it needs. Keys span 32 values,
// so ties are common; handles are picked among the live ones, and diminuiChave's key is never
// after the current one, so every session is a valid one.
template <class Tipo>
std::string executaSessaoFPHeap(const std::uint8_t* dados, std::size_t tamanho) {
  std::size_t posicao = 0;
  auto le = [&]() -> unsigned { return posicao < tamanho ? dados[posicao++] : 0u; };
  auto chaveDoByte = [](unsigned b) { return static_cast<int>(b % 32) - 16; };
  std::vector<int> construidos(le() % 16);
  std::generate(construidos.begin(), construidos.end(), [&] { return chaveDoByte(le()); });
  typename Tipo::Ordem ordem;
  return conduzSessaoFPHeap<Tipo>(
      construidos,
      [&](const std::vector<std::optional<int>>& chaves) -> std::optional<PassoFPHeap> {
        std::vector<std::size_t> vivas;
        for (std::size_t a = 0; a < chaves.size(); ++a)
          if (chaves[a]) vivas.push_back(a);
        while (posicao < tamanho) {
          const unsigned codigo = le() % 10;
          if (vivas.empty() && codigo >= 2 && codigo <= 5) continue;
          const std::size_t alca = vivas.empty() ? 0 : vivas[le() % vivas.size()];
          switch (codigo) {
            case 0:
            case 1:  // insertions twice as often, so that heaps grow
              return PassoFPHeap{OperacaoFPHeap::insere, 0, chaveDoByte(le())};
            case 2:
              return PassoFPHeap{OperacaoFPHeap::retiraMin};
            case 3: {
              const int chave = *chaves[alca];
              const int passo = static_cast<int>(le() % 8);
              const int nova = ordem(chave + passo, chave) ? chave + passo : chave - passo;
              return PassoFPHeap{OperacaoFPHeap::diminuiChave, alca, nova};
            }
            case 4:
              return PassoFPHeap{OperacaoFPHeap::alteraChave, alca, chaveDoByte(le())};
            case 5:
              return PassoFPHeap{OperacaoFPHeap::remove, alca};
            case 6:
              return PassoFPHeap{OperacaoFPHeap::copia};
            case 7:
              return PassoFPHeap{OperacaoFPHeap::atribui};
            case 8:
              return PassoFPHeap{OperacaoFPHeap::move};
            default:
              return PassoFPHeap{OperacaoFPHeap::reserva, 0, static_cast<int>(le() % 64)};
          }
        }
        return std::nullopt;
      });
}

}  // namespace teste

#endif
