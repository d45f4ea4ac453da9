# SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds the compiled half, attenuator._attenuator, as the project's own CMake target
(python/CMakeLists.txt over core, models and tasks), in a build folder of its own without the
windows, tests and benchmarks, and puts it into the package. The rest is in pyproject.toml."""

import pathlib
import shutil
import subprocess
import sys

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

PROJECT = pathlib.Path(__file__).resolve().parent.parent


class ProjectTarget(build_ext):
    def build_extension(self, ext):
        build = pathlib.Path(self.build_temp).resolve() / "cmake"
        subprocess.run(
            ["cmake", "-S", str(PROJECT), "-B", str(build), "-G", "Ninja",
             "-DCMAKE_BUILD_TYPE=Release", "-DATTENUATOR_BUILD_UI=OFF",
             "-DATTENUATOR_BUILD_TESTS=OFF", "-DATTENUATOR_BUILD_BENCHMARKS=OFF",
             f"-DPython3_EXECUTABLE={sys.executable}"],
            check=True,
        )
        subprocess.run(["cmake", "--build", str(build), "--target", "attenuator_python"],
                       check=True)
        built = pathlib.Path(self.get_ext_fullpath(ext.name))
        built.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(build / "python" / "attenuator" / built.name, built)


setup(ext_modules=[Extension("attenuator._attenuator", sources=[])],
      cmdclass={"build_ext": ProjectTarget})
