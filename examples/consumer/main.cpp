// Names the library version it was compiled against, then lets its own shared library work.
#include <iostream>

#include "Tarefas.h"
#include "ordenacaointerna/configuracao/Versao.h"

static_assert(ORDENACAOINTERNA_VERSAO_MAIOR == 2, "needs ordenacaointerna 2");

int main() {
  std::cout << "ordenacaointerna " << ORDENACAOINTERNA_VERSAO << '\n' << planejaTarefas();
  return 0;
}
