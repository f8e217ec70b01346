import os
os.chdir('/work/wt/issue19')
p='README.md'
s=open(p).read()
a='''## Automation scripts'''
assert a in s
s=s.replace(a,'''## Saved state: backups, export and import

The saved state is `zorbel.db` in the data folder. At every start and after every four
hours of play the game copies it to `zorbel.db.backup-1` (the newest) beside it, keeping
the last three (`-1` to `-3`). A backup is a store like any other: to go back to one, quit
the game and copy it over `zorbel.db`.

```
zorbel [--data-dir DIR] --export FILE   # the whole saved state as one JSON file
zorbel [--data-dir DIR] --import FILE   # replace the saved state with such a file
```

Both stop without starting the game. An import refuses any file that is not an export
of this game (and then changes nothing), reads every value as the game reads it at a
start (a value out of its meaning, such as a line above level 25, becomes the nearest
sound one, with a log line), and first keeps the state it replaces as
`zorbel.db.before-import-<date>-<time>`.

A saved state file that cannot be written (another user's file, a read-only folder or
disk) is read and left untouched: the game says on screen that progress cannot be saved
and plays on without saving. When writes fail during play (a full disk) the values are
kept and written again with the next write, and the game says so, and says again when
saving works. A damaged file is moved aside as `zorbel.db.damaged-<date>-<time>` and the
game starts afresh.

## Automation scripts''')
s=s.replace('''       [--script FILE] [--clock-offset SECONDS] [--gallery] [--realtime] [--help]''','''       [--script FILE] [--clock-offset SECONDS] [--gallery] [--realtime]
       [--export FILE] [--import FILE] [--help]''')
open(p,'w').write(s)
