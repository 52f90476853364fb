// The stored dictionaries as read-only data, each between a begin and an end
// symbol that embedded_resources.cpp turns into a string view. The files are
// named by the build (LITERAK_STANDARD_FILE, LITERAK_EXTENDED_FILE), and so
// are their prepared indexes (LITERAK_STANDARD_INDEX, LITERAK_EXTENDED_INDEX).

        .section .rodata.literak_dictionaries,"a",@progbits

        .balign 64
        .globl literak_standard_begin
        .hidden literak_standard_begin
        .type literak_standard_begin, @object
literak_standard_begin:
        .incbin LITERAK_STANDARD_FILE
        .globl literak_standard_end
        .hidden literak_standard_end
literak_standard_end:
        .size literak_standard_begin, literak_standard_end - literak_standard_begin

        .balign 64
        .globl literak_extended_begin
        .hidden literak_extended_begin
        .type literak_extended_begin, @object
literak_extended_begin:
        .incbin LITERAK_EXTENDED_FILE
        .globl literak_extended_end
        .hidden literak_extended_end
literak_extended_end:
        .size literak_extended_begin, literak_extended_end - literak_extended_begin

// Each list's prepared index, on a page of its own: it is read in place,
// and its 64-bit words and 64-byte blocks must lie on their boundaries.
        .balign 4096
        .globl literak_standard_index_begin
        .hidden literak_standard_index_begin
        .type literak_standard_index_begin, @object
literak_standard_index_begin:
        .incbin LITERAK_STANDARD_INDEX
        .globl literak_standard_index_end
        .hidden literak_standard_index_end
literak_standard_index_end:
        .size literak_standard_index_begin, literak_standard_index_end - literak_standard_index_begin

        .balign 4096
        .globl literak_extended_index_begin
        .hidden literak_extended_index_begin
        .type literak_extended_index_begin, @object
literak_extended_index_begin:
        .incbin LITERAK_EXTENDED_INDEX
        .globl literak_extended_index_end
        .hidden literak_extended_index_end
literak_extended_index_end:
        .size literak_extended_index_begin, literak_extended_index_end - literak_extended_index_begin

// How common each word form is, and the thesaurus (engine/word_ranks.h,
// engine/thesaurus.h); both are read in place with unaligned loads.
        .balign 64
        .globl literak_word_ranks_begin
        .hidden literak_word_ranks_begin
        .type literak_word_ranks_begin, @object
literak_word_ranks_begin:
        .incbin LITERAK_WORD_RANKS_FILE
        .globl literak_word_ranks_end
        .hidden literak_word_ranks_end
literak_word_ranks_end:
        .size literak_word_ranks_begin, literak_word_ranks_end - literak_word_ranks_begin

        .balign 64
        .globl literak_thesaurus_begin
        .hidden literak_thesaurus_begin
        .type literak_thesaurus_begin, @object
literak_thesaurus_begin:
        .incbin LITERAK_THESAURUS_FILE
        .globl literak_thesaurus_end
        .hidden literak_thesaurus_end
literak_thesaurus_end:
        .size literak_thesaurus_begin, literak_thesaurus_end - literak_thesaurus_begin

// The data need no executable stack; without this note the linker would
// make the whole program's stack executable.
        .section .note.GNU-stack,"",@progbits
