# SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The attenuator-cli the module is compared with: $ATTENUATOR_CLI, else the one on the PATH."""

import os
import shutil

import pytest


@pytest.fixture(scope="session")
def cli():
    program = os.environ.get("ATTENUATOR_CLI") or shutil.which("attenuator-cli")
    if not program or not os.access(program, os.X_OK):
        pytest.fail("no attenuator-cli: set ATTENUATOR_CLI or put it on the PATH")
    return program
