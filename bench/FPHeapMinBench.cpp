// FPHeapMin against std::priority_queue and std::make_heap / std::pop_heap on the same items,
// compared through the same `compara`: n inserts then n removals, a bulk load with `copia` and
// `constroi`, and removals of the minimum until the heap is empty. Random keys throughout.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <queue>
#include <string>
#include <vector>

#include "bench/Bancada.h"
#include "bench/Entradas.h"
#include "ordenacaointerna/heap/FPHeapMin.h"

namespace bancada {

namespace {

using cap4::Item;
using cap4_ordenacaointerna::FPHeapMin;

// Orders the standard heaps so that the least item is on top, as in FPHeapMin.
struct Maior {
  // The standard heaps keep on top the element that no other exceeds under their order, so
  // answering true when a is the greater turns that top into the least item.
  bool operator()(const Item<int>* a, const Item<int>* b) const { return a->compara(b) > 0; }
};
using FilaPadrao = std::priority_queue<Item<int>*, std::vector<Item<int>*>, Maior>;

// One seed for every benchmark here, so at a given n all contenders, timed or counted, work on the
// same keys.
constexpr std::uint32_t semente = 20261222;

// Gives every item back to the caller, so that the heap deletes none.
void esvazia(FPHeapMin& heap) {
  while (heap.obtemQuantidade() > 0)
    heap.retiraMin();
}

// The comparisons per item of `operacao` run once on counting items.
template <typename Operacao>
void contaPorItem(benchmark::State& estado, int n, Operacao operacao) {
  // Counting runs on items of their own, so the timed items never pay for the counter.
  Arranjo<ItemContado> contados(geraChaves(Forma::aleatoria, n, semente));
  // The counter is static and shared by all counting items, so it must be zeroed just before the
  // operation. An operation may also adjust it before returning, to leave out steps that are not
  // its subject.
  ItemContado::comparacoes = 0;
  operacao(contados.v);
  estado.counters["cmp_per_item"] = static_cast<double>(ItemContado::comparacoes) / n;
}

void insereRetiraFPHeapMin(benchmark::State& estado, int n) {
  // The timed and the counted pass share this session, which includes creating and destroying the
  // heap. Items start at index 1, since slot 0 of the array holds a null pointer.
  auto sessao = [n](const std::vector<Item<int>*>& v) {
    FPHeapMin heap(n);
    for (int i = 1; i <= n; ++i)
      heap.insere(v[i]);
    // Draining fully also leaves the heap with no items when it is destroyed; the array's
    // unique_ptrs own them.
    for (int i = 1; i <= n; ++i)
      benchmark::DoNotOptimize(heap.retiraMin());
  };
  const Arranjo<> arranjo(geraChaves(Forma::aleatoria, n, semente));
  cronometra(
      estado, [] {}, [&] { sessao(arranjo.v); });
  contaPorItem(estado, n, sessao);
}

void insereRetiraPriorityQueue(benchmark::State& estado, int n) {
  auto sessao = [n](const std::vector<Item<int>*>& v) {
    // The storage is reserved and moved into the queue so that pushes never reallocate; its
    // allocation falls inside the timed session.
    std::vector<Item<int>*> reserva;
    reserva.reserve(static_cast<std::size_t>(n));
    FilaPadrao fila(Maior{}, std::move(reserva));
    for (int i = 1; i <= n; ++i)
      fila.push(v[i]);
    for (int i = 1; i <= n; ++i) {
      // The top is read first because pop returns nothing.
      benchmark::DoNotOptimize(fila.top());
      fila.pop();
    }
  };
  const Arranjo<> arranjo(geraChaves(Forma::aleatoria, n, semente));
  cronometra(
      estado, [] {}, [&] { sessao(arranjo.v); });
  contaPorItem(estado, n, sessao);
}

void constroiFPHeapMin(benchmark::State& estado, int n) {
  Arranjo<> arranjo(geraChaves(Forma::aleatoria, n, semente));
  // The heap outlives the iterations, so its creation is not timed; the untimed step empties what
  // the previous build left.
  FPHeapMin heap(n);
  cronometra(
      estado, [&] { esvazia(heap); },
      [&] {
        heap.copia(arranjo.v.data(), n);
        heap.constroi();
      });
  // The last iteration leaves the heap full, and it is destroyed before the array that owns the
  // items, so it must be emptied here.
  esvazia(heap);
  contaPorItem(estado, n, [n](std::vector<Item<int>*>& v) {
    FPHeapMin contado(n);
    contado.copia(v.data(), n);
    contado.constroi();
    // The drain compares too, so the count is saved before it and put back after. With 1600
    // comparisons in the build and 9000 in the drain, the counter returns from 10600 to 1600, or
    // 1.6 per item at n = 1000.
    const auto construcao = ItemContado::comparacoes;
    esvazia(contado);
    ItemContado::comparacoes = construcao;
  });
}

void makeHeap(benchmark::State& estado, int n) {
  Arranjo<> arranjo(geraChaves(Forma::aleatoria, n, semente));
  std::vector<Item<int>*> heap;
  heap.reserve(static_cast<std::size_t>(n));
  cronometra(
      estado, [&] { heap.clear(); },
      [&] {
        // Copying the pointers is timed, as `copia` is in the FPHeapMin build; the earlier reserve
        // keeps allocation out of it.
        heap.assign(arranjo.v.begin() + 1, arranjo.v.end());
        std::make_heap(heap.begin(), heap.end(), Maior{});
      });
  contaPorItem(estado, n,
               [](std::vector<Item<int>*>& v) { std::make_heap(v.begin() + 1, v.end(), Maior{}); });
}

void retiraMinFPHeapMin(benchmark::State& estado, int n) {
  Arranjo<> arranjo(geraChaves(Forma::aleatoria, n, semente));
  FPHeapMin heap(n);
  // Each timed drain leaves the heap empty, ready for the next untimed load, so nothing remains to
  // empty after the loop.
  cronometra(
      estado,
      [&] {
        heap.copia(arranjo.v.data(), n);
        heap.constroi();
      },
      [&] { esvazia(heap); });
  contaPorItem(estado, n, [n](std::vector<Item<int>*>& v) {
    FPHeapMin contado(n);
    contado.copia(v.data(), n);
    contado.constroi();
    const auto antes = ItemContado::comparacoes;
    esvazia(contado);
    // Subtracting the build's count leaves the removals alone: 10600 in total less 1600 gives
    // 9000.
    ItemContado::comparacoes -= antes;
  });
}

void popHeap(benchmark::State& estado, int n) {
  Arranjo<> arranjo(geraChaves(Forma::aleatoria, n, semente));
  std::vector<Item<int>*> heap;
  cronometra(
      estado,
      [&] {
        heap.assign(arranjo.v.begin() + 1, arranjo.v.end());
        std::make_heap(heap.begin(), heap.end(), Maior{});
      },
      [&] {
        // Each pop_heap moves the least item to the end of the range, which then shrinks by one;
        // the vector keeps its size, and the next preparation refills it.
        for (auto fim = heap.end(); fim != heap.begin(); --fim)
          std::pop_heap(heap.begin(), fim, Maior{});
      });
  contaPorItem(estado, n, [](std::vector<Item<int>*>& v) {
    std::make_heap(v.begin() + 1, v.end(), Maior{});
    const auto antes = ItemContado::comparacoes;
    for (auto fim = v.end(); fim != v.begin() + 1; --fim)
      std::pop_heap(v.begin() + 1, fim, Maior{});
    ItemContado::comparacoes -= antes;
  });
}

}  // namespace

void registraHeap() {
  const std::pair<const char*, void (*)(benchmark::State&, int)> casos[] = {
      {"heap/insert_then_remove/FPHeapMin", &insereRetiraFPHeapMin},
      {"heap/insert_then_remove/std::priority_queue", &insereRetiraPriorityQueue},
      {"heap/build/FPHeapMin::copia+constroi", &constroiFPHeapMin},
      {"heap/build/std::make_heap", &makeHeap},
      {"heap/remove_until_empty/FPHeapMin::retiraMin", &retiraMinFPHeapMin},
      {"heap/remove_until_empty/std::pop_heap", &popHeap},
  };
  for (int n : configuracao().tamanhos())
    for (const auto& [nome, funcao] : casos) {
      const std::string completo = std::string(nome) + "/n:" + std::to_string(n);
      // The function pointer and n are captured by value because the lambda runs after this
      // function has returned.
      ajusta(benchmark::RegisterBenchmark(
          completo.c_str(), [funcao = funcao, n](benchmark::State& e) { funcao(e, n); }));
    }
}

}  // namespace bancada
