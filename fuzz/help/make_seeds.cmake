# The real help file behind a few choices of page and keys (the input's
# first byte picks the page and the number of key bytes that follow).
file(READ ${HELP_FILE} help)
file(MAKE_DIRECTORY ${SEED_DIR})
# "A": page 1300 and 8 keys; "B": page 1901; "D": page 9314; "H": page 6000
# with 9 keys.  The key letters page down, up, print and switch pages.
foreach(prefix IN ITEMS "Aabcdefgh" "Bdeaaafgh" "Dbbbbbijh" "Haaaaacbag")
  file(WRITE ${SEED_DIR}/real_${prefix}.hlp "${prefix}${help}")
endforeach()
file(TOUCH ${STAMP})
