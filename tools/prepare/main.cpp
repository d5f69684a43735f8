// tavo_prepare SOURCE TARGET: makes the program folder TARGET from the installed data, or updates it.
#include "gl_lib/program_folder.h"

#include <iostream>

int main(int count, char* arguments[]) {
    if (count != 3) {
        std::cerr << "usage: tavo_prepare SOURCE TARGET\n";
        return 2;
    }
    try {
        tavo::prepare_program_folder(arguments[1], arguments[2], tavo::Date{QDate::currentDate()});
    } catch (const std::exception& failure) {
        std::cerr << "tavo_prepare: " << failure.what() << '\n';
        return 1;
    }
}
