// FPHeap as a release build has it, asserts off: a handle whose element has left is refused
// with std::invalid_argument, an empty heap's minimum with std::out_of_range, and the heap stays
// as it was. The heap here is of a type of this
// file alone, so that its code, built without asserts, is not the code the other tests share.
#ifndef NDEBUG
#define NDEBUG
#endif

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "ordenacaointerna/heap/FPHeap.h"

namespace {

struct MenorSemAsserts {
  bool operator()(int a, int b) const { return a < b; }
};
using Heap = cap4_ordenacaointerna::FPHeap<int, MenorSemAsserts>;

// The elements, least first, taken from a copy so that the heap itself is left alone.
std::vector<int> conteudo(const Heap& heap) {
  Heap copia = heap;
  std::vector<int> v;
  while (!copia.vazia())
    v.push_back(copia.retiraMin());
  return v;
}

TEST(FPHeapSemAsserts, AStaleHandleIsRefusedAndChangesNothing) {
  Heap heap;
  const Heap::Alca a = heap.insere(4);
  heap.insere(2);
  heap.insere(9);
  EXPECT_EQ(heap.remove(a), 4);
  // The id of a is free now; then it is taken again by a new element.
  for (int vez = 0; vez < 2; ++vez) {
    const std::vector<int> antes = conteudo(heap);
    EXPECT_THROW(heap.remove(a), std::invalid_argument);
    EXPECT_THROW(heap.diminuiChave(a, 0), std::invalid_argument);
    EXPECT_THROW(heap.alteraChave(a, 0), std::invalid_argument);
    EXPECT_THROW(heap.remove(Heap::Alca()), std::invalid_argument);
    EXPECT_FALSE(heap.contem(a));
    EXPECT_EQ(conteudo(heap), antes);
    EXPECT_TRUE(heap.verificaInvariante());
    heap.insere(1);
  }
  EXPECT_EQ(conteudo(heap), (std::vector<int>{1, 1, 2, 9}));
}

TEST(FPHeapSemAsserts, AnEmptyHeapRefusesMinAndRetiraMin) {
  Heap heap;
  EXPECT_THROW(heap.min(), std::out_of_range);
  EXPECT_THROW(heap.retiraMin(), std::out_of_range);
  heap.insere(3);
  EXPECT_EQ(heap.retiraMin(), 3);
  EXPECT_THROW(heap.retiraMin(), std::out_of_range);
  EXPECT_TRUE(heap.vazia());
  EXPECT_TRUE(heap.verificaInvariante());
  heap.insere(5);
  EXPECT_EQ(heap.min(), 5);
}

}  // namespace
