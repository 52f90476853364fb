// The prepared data as read-only bytes of the data library
// (libliterak-data.so), each blob between a begin and an end symbol that
// embedded_resources.cpp turns into a string view. The files are named by
// the build, one macro a file (literak_data_file in CMakeLists.txt).
//
// One line a blob: literak_blob NAME, FILE, ALIGNMENT defines
// literak_NAME_begin and literak_NAME_end.
//
// The symbols are exported for the programs, and protected: a program that
// read them as its own data would have the linker copy every blob into its
// memory at start (a copy relocation); protected symbols make that a link
// error instead. The programs reach them through their global offset table
// (the resources library is compiled as position-independent code).

.macro literak_blob name, file, alignment
        .balign \alignment
        .globl literak_\name\()_begin
        .protected literak_\name\()_begin
        .type literak_\name\()_begin, @object
literak_\name\()_begin:
        .incbin "\file"
        .globl literak_\name\()_end
        .protected literak_\name\()_end
        .type literak_\name\()_end, @object
        .size literak_\name\()_end, 0
literak_\name\()_end:
        .size literak_\name\()_begin, literak_\name\()_end - literak_\name\()_begin
.endm

        .section .rodata.literak_data,"a",@progbits

// The two word lists.
        literak_blob standard, LITERAK_STANDARD_FILE, 64
        literak_blob extended, LITERAK_EXTENDED_FILE, 64

// Each list's prepared index, on a page of its own: it is read in place,
// and its 64-bit words and 64-byte blocks must lie on their boundaries.
        literak_blob standard_index, LITERAK_STANDARD_INDEX, 4096
        literak_blob extended_index, LITERAK_EXTENDED_INDEX, 4096

// The data need no executable stack; without this note the linker would
// ask for one.
        .section .note.GNU-stack,"",@progbits
