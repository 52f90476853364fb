// The prepared data as read-only bytes of the data library
// (libliterak-data.so), each blob between a begin and an end symbol that
// embedded_resources.cpp and EmbeddedParts() turn into string views.
//
// The blobs are the entries of data_parts in CMakeLists.txt, which writes
// one line a blob into the file LITERAK_DATA_BLOBS names:
// literak_blob NAME, FILE, ALIGNMENT defines literak_NAME_begin and
// literak_NAME_end.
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

#include LITERAK_DATA_BLOBS

// The data need no executable stack; without this note the linker would
// ask for one.
        .section .note.GNU-stack,"",@progbits
