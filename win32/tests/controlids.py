"""The child window ids of Tarnwick.exe's main window, as the program numbers them: each
control's row of the core's table (TARNWICK_MAIN_ROWS in core/include/core/controls.h)
from kFirstControlId (win32/src/form1.h) on."""
import re
from pathlib import Path

_ROOT = Path(__file__).resolve().parents[2]


def _rows():
    text = (_ROOT / 'core/include/core/controls.h').read_text(encoding='utf-8')
    body = re.search(r'#define TARNWICK_MAIN_ROWS\(X\)((?:[^\n]*\\\n)*[^\n]*)', text).group(1)
    return re.findall(r'X\((\w+)\)', body)


def _first_id():
    text = (_ROOT / 'win32/src/form1.h').read_text(encoding='utf-8')
    return int(re.search(r'kFirstControlId = (\d+);', text).group(1))


ROWS = _rows()
FIRST_ID = _first_id()


def control_id(name):
    """The id of the main window's control `name` (a block: 'lb1' .. 'lb12')."""
    return FIRST_ID + ROWS.index(name)
