// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program: --help and --version answer before Qt starts (no display needed), anything else
// starts the windows.
#include "app/application.h"
#include "tasks/program_info.h"

#include <iostream>
#include <string_view>

namespace {

constexpr std::string_view usage =
    "Использование: attenuator [--help | --version]\n"
    "Математическая модель оптического аттенюатора: потери в месте соединения\n"
    "двух оптических волокон при радиальном смещении, осевом зазоре и угловом\n"
    "рассогласовании; прямая задача (затухание по геометрии, с графиком)\n"
    "и обратная (геометрия для заданного затухания).\n"
    "Без параметров открывает окна программы.\n"
    "\n"
    "  --help     показать эту справку и выйти\n"
    "  --version  показать версию и лицензию и выйти\n"
    "\n"
    "Те же расчёты из командной строки: attenuator-cli --help.\n"
    "Описание моделей: меню «?», «Справка» (F1) в окнах программы.\n";

// The first of --help and --version among the arguments, or an empty view.
std::string_view informationRequest(int argc, char** argv) {
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (argument == "--help" || argument == "--version")
            return argument;
    }
    return {};
}

int answer(std::string_view request) {
    if (request == "--help")
        std::cout << usage;
    else
        std::cout << tasks::versionText("attenuator");
    std::cout.flush();
    if (std::cout.fail()) {
        // Standard output could not take it all (a full disk, a closed pipe), as attenuator-cli.
        std::cerr << "Stream write error.\n";
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (const std::string_view request = informationRequest(argc, argv); !request.empty())
        return answer(request);
    return runApplication(argc, argv);
}
