// Creates the program's three windows in their required order (forms/Forms.h), and removes them
// again.
#pragma once

namespace zorvik {

void CreateForms();
void DestroyForms();

}  // namespace zorvik
