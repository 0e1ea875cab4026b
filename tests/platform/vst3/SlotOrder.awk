# Usage: awk -f SlotOrder.awk CLASS_DUMP
# Reads the class dump that GCC writes for InterfacesCheck.cpp and holds each probe's function table
# to the slot lists there: in the table of `Layer<Interface, N>`, slot S must be filled from
# `Layer<Interface, S>`, and slots 0 to N must all be filled. Fails, naming the interface, its side
# and the slot, at the first table that differs; also fails when it finds no table at all, so that a
# change in the dump's form cannot pass unseen.

# A table's heading: "Vtable for vst3_check::IComponent_table::Layer<vst3::IComponent, 13>".
/^Vtable for vst3_check::[A-Za-z0-9]+_table::Layer<.*, [0-9]+>$/ {
  heading = substr($0, length("Vtable for vst3_check::") + 1)
  interface = substr(heading, 1, index(heading, "_table::") - 1)
  side = (heading ~ /::Layer<vst3::/) ? "our copy" : "the published interface"
  layer = heading
  sub(/>$/, "", layer)
  sub(/.*, /, "", layer)
  filled = 0
  ++tables
  next
}

# An entry: "<byte offset> (int (*)(...))<function>". The first two are not slots.
interface != "" && /^[0-9]+ +\(int \(\*\)\(\.\.\.\)\)/ {
  offset = $1 + 0
  if (offset < 16) next
  slot = (offset - 16) / 8
  function_name = $0
  sub(/^[0-9]+ +\(int \(\*\)\(\.\.\.\)\)/, "", function_name)
  if (function_name == "__cxa_pure_virtual") next
  if (function_name !~ /::Layer<.*, [0-9]+>::[A-Za-z0-9_]+$/) {
    fail(sprintf("%s: in %s, slot %d holds %s, which the list lacks", interface, side, slot,
                 function_name))
  }
  member = function_name
  sub(/.*>::/, "", member)
  listed = function_name
  sub(/>::[A-Za-z0-9_]+$/, "", listed)
  sub(/.*, /, "", listed)
  if (listed + 0 != slot) {
    fail(sprintf("%s: in %s, slot %d holds %s, which the list puts in slot %d", interface, side,
                 slot, member, listed))
  }
  ++filled
  next
}

# The blank line after a table.
interface != "" && /^$/ {
  if (filled != layer + 1) {
    fail(sprintf("%s: in %s, the list's slots 0 to %d fill %d slots of the table", interface, side,
                 layer, filled))
  }
  interface = ""
  next
}

function fail(message) {
  print "SlotOrder.awk: " message > "/dev/stderr"
  failed = 1
  exit 1
}

END {
  if (failed) exit 1
  if (!tables) {
    print "SlotOrder.awk: no function table of the check in " FILENAME > "/dev/stderr"
    exit 1
  }
}
