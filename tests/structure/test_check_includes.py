#!/usr/bin/env python3
"""The include-order check on small planted trees: what it must refuse and what it must let through."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_includes import check  # noqa: E402


def tree(files):
    root = tempfile.mkdtemp()
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as f:
            f.write(text)
    return root


class IncludeOrder(unittest.TestCase):
    def test_refused(self):
        cases = [
            ("platform/ui/A.cpp", '#include "app/UDM.h"\n'),         # window service reaching up
            ("core/util/A.h", '#include "platform/db/Query.h"\n'),        # util sits below platform
            ("datamodel/A.cpp", '#include "schema/SchemaStep.h"\n'),
            ("worktime/A.cpp", '#include "exchange/B.h"\n'),              # peers of one rank
            ("casemodel/A.cpp", '#include "casemodel/ui/Dialog.h"\n'),    # logic including a window
            ("schema/A.cpp", '  #  include "app/x.h"\n'),
        ]
        for path, text in cases:
            with self.subTest(path=path):
                self.assertEqual(len(check(tree({path: text}))), 1)

    def test_allowed(self):
        files = {
            "datamodel/A.cpp": '#include "platform/db/Query.h"\n#include "core/util/Currency.h"\n',
            "casemodel/ui/D.cpp": '#include "casemodel/A.h"\n#include "platform/ui/UKebEditors.h"\n',
            "app/M.cpp": '#include "casemodel/ui/D.h"\n#include "Local.h"\n',
            "platform/report/R.cpp": '#include "platform/db/Query.h"\n#include <QWidget>\n',
            "tests/x/T.cpp": '#include "app/UDM.h"\n',
        }
        self.assertEqual(check(tree(files)), [])


if __name__ == "__main__":
    unittest.main()
