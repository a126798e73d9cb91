// Creates the program's three windows in their required order, and removes them again.
#pragma once

// The settings window first, since the game window's set-up reads its fields; each window's
// variable is set before that window's creation handler runs.
namespace zorvik {

void CreateForms();
void DestroyForms();

}  // namespace zorvik
