#!/usr/bin/env python3
"""Lists the places in src/ where a folder writes a sub-struct of ProgramState that another
folder owns: assignments and increments, mutating member calls, the memory functions, and
non-const references or pointers bound to another folder's state. Outside src/line and
src/editor (whose record holds it) the working line's text is changed only by line::
functions: a write to its text or end is listed too. The owner changes its fields itself;
every other folder calls the owner's functions. Exits with 1 when it lists anything.

Usage: tools/check_owner_writes.py [repository root]
"""
import os
import re
import sys

# The sub-struct of ProgramState that each folder of src/ owns.
OWNER = {
    'screen': 'screen', 'prompt': 'prompt', 'options': 'options', 'cells': 'cells',
    'result': 'result', 'eval': 'eval', 'editor': 'editor', 'cells/commands': 'runner',
    'files': 'files', 'search': 'search', 'help': 'help', 'cycles': 'cycles',
    'control': 'control',
}
MEMBERS = '|'.join(sorted(set(OWNER.values())))
TEXT_WRITERS = {'line', 'editor'}

STATE = r'\b(?:st|st_|\*g_running)(?:\.|->)(' + MEMBERS + r')\b'
PATH = r'(?:\.\w+|\[[^\]]*\]|\(\))*'
ASSIGN = r'\s*(?:=(?!=)|\+=|-=|\*=|/=|\|=|&=|\+\+|--)'
MUTATORS = r'\.(?:fill|push_back|pop_back|clear|assign|insert|erase|swap|resize|emplace_back)\('
WRITES = [
    re.compile(STATE + PATH + ASSIGN),
    re.compile(r'(?:\+\+|--)\s*' + STATE),
    re.compile(STATE + PATH + MUTATORS),
    re.compile(r'\bmem(?:set|move|cpy)\(\s*&?\s*' + STATE),
]
# `Type& name = st.other...` or `Type* name = &st.other...`; a const one only reads, and a
# LineText reference is only handed to line:: functions (its writes are checked below).
ALIAS = re.compile(r'(?:^|[;{(]|\s)(const\s+)?([\w:<>]+)\s*[&*]\s*\w+\s*=\s*&?\s*' + STATE)
TEXT_WRITES = [
    re.compile(r'\.(?:endPosition|text\[[^\]]*\])' + ASSIGN),
    re.compile(r'\bmem(?:set|move|cpy)\([^,]*\.text\b'),
    re.compile(r'([\w:]+)\s*\*\s*\w+\s*=\s*[\w.>-]+\.text\.data\(\)'),
]


def is_const(code, at):
    """The declaration that starts at `at` is of a const object."""
    return code[:at].rstrip().endswith('const')


def folder_of(root, dirpath):
    folder = os.path.relpath(dirpath, root)
    return '' if folder == '.' else folder


def main():
    root = os.path.join(sys.argv[1] if len(sys.argv) > 1 else '.', 'src')
    found = []
    for dirpath, _, names in os.walk(root):
        folder = folder_of(root, dirpath)
        if folder == 'console':
            continue  # its `st` is the key decoder's own state, not ProgramState
        owner = OWNER.get(folder)
        for name in sorted(names):
            if not name.endswith(('.cpp', '.h')):
                continue
            path = os.path.join(dirpath, name)
            shown = os.path.relpath(path, os.path.dirname(root))
            with open(path, encoding='utf-8', errors='replace') as f:
                for number, line in enumerate(f, 1):
                    code = line.split('//')[0]
                    hits = [m.group(1) for p in WRITES for m in p.finditer(code)]
                    for m in ALIAS.finditer(code):
                        if not m.group(1) and not m.group(2).endswith('LineText'):
                            hits.append(m.group(3))
                    if folder not in TEXT_WRITERS:
                        for p in TEXT_WRITES:
                            for m in p.finditer(code):
                                if m.lastindex is None or not is_const(code, m.start(1)):
                                    hits.append('working-line text')
                    for member in sorted(set(hits)):
                        if member != owner:
                            found.append(f'{shown}:{number}: [{member}] {line.strip()}')
    for entry in found:
        print(entry)
    print(f'{len(found)} writes to another folder\'s state', file=sys.stderr)
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main())
