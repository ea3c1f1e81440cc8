import os
import sys

import pytest

sys.path.insert(0, os.path.dirname(__file__))

import reference  # noqa: E402


@pytest.fixture(scope="session")
def lib():
    return reference.Library(reference.library_path())
