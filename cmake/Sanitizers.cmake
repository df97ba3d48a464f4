# AddressSanitizer + UndefinedBehaviorSanitizer for the whole tree (CI builds).
if(KV_SANITIZE)
  set(KV_SAN_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_compile_options(${KV_SAN_FLAGS})
  add_link_options(${KV_SAN_FLAGS})
endif()
