#pragma once
// The first code of the program to run: the start-up form's load switches
// sound and the error handling on before any other window exists.

void frm3dText_Form_Load();
